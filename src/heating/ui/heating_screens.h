// The layouts of the two cargo heating screens.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::heating {

shell::Layout steamHeatingLayout(const shell::Screen &screen);       // 货油加热系统计算蒸汽
shell::Layout thermalOilHeatingLayout(const shell::Screen &screen);  // 货油加热系统计算热油

}  // namespace hanhai::heating
