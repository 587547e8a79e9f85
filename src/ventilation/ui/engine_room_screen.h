// The layout of the engine room ventilation screen.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::ventilation {

shell::Layout engineRoomLayout(const shell::Screen &screen);  // 机舱通风风量计算

}  // namespace hanhai::ventilation
