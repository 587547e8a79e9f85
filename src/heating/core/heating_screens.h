// The two cargo heating screens, described: the tank, its oil and its surroundings, the steam
// or the thermal oil with the coil, the eight results, and the names the English sheet carries.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::heating {

shell::Screen steamHeatingScreen();       // 货油加热系统计算蒸汽
shell::Screen thermalOilHeatingScreen();  // 货油加热系统计算热油

}  // namespace hanhai::heating
