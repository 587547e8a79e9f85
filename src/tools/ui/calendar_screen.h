// The perpetual calendar's window: the month view, the running clock and the notes on the left,
// the two date calculations on the right.
#pragma once

#include <QDateTime>

#include "shell/ui/layout.h"

namespace hanhai::tools {

shell::Layout calendarLayout(const shell::Screen &screen);  // 万年历计算

// Where the calendar reads the time: the system clock, unless another reading is set (tests
// set a fixed one; null restores the system clock).
using ClockReading = QDateTime (*)();
void setCalendarClock(ClockReading clock);

}  // namespace hanhai::tools
