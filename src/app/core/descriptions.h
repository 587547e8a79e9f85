// Every screen of the suite that is a description, by name: what the window, the worked
// examples and every other way out of the program read. Plain C++, no window.
#pragma once

#include <span>
#include <string_view>

#include "shell/core/screen.h"

namespace hanhai::app {

struct Description {
    const char *name;
    shell::Screen (*describe)();
    const char *summary;  // one line of what the screen works out
};

// Every screen whose window the kit builds from its description.
std::span<const Description> descriptions();
const Description *findDescription(std::string_view name);

// Every screen that takes inputs: the descriptions above and the desk calculator, whose window
// is its own but whose controls and key machine are described in core all the same.
std::span<const Description> calculators();
const Description *findCalculator(std::string_view name);

}  // namespace hanhai::app
