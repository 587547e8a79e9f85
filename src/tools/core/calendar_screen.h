// The perpetual calendar, described: a date moved by some days ("type1") and the days between two
// dates ("type2"), beside a month view. The month view and the clock are the window's own.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::tools {

shell::Screen calendarScreen();  // 万年历计算

}  // namespace hanhai::tools
