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
};

std::span<const Description> descriptions();
const Description *findDescription(std::string_view name);

}  // namespace hanhai::app
