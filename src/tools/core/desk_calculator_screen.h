// The desk calculator's controls, described as every other screen's are, for what plays it
// without its window: the display, the entry text behind it, the angle unit and every key of
// the key table (tools/core/desk_calculator_keys.h) under its control name. What a key does is
// the key machine's (tools/core/desk_calculator.h); the window is built from the same tables.
#pragma once

#include "shell/core/screen.h"
#include "tools/core/desk_calculator.h"

namespace hanhai::tools {

// Label2 the display ("0." as the window opens), Text1 the entry text (hidden), Option2(0) to
// Option2(2) the angle units deg, rad and grd (group "angle"), the keys in the table's order
// (Command1(0) "0" …; "=" is the calculate button), Command400 back and Command300 exit.
shell::Screen deskCalculatorScreen();  // 科学计算器

// The angle unit an option of Option2 chooses; nothing for any other control.
std::optional<AngleUnit> angleUnitOf(std::string_view control);

}  // namespace hanhai::tools
