// The layouts of the cabin ventilation screens.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::ventilation {

shell::Layout regularCabinLayout(const shell::Screen &screen);    // 舱室通风风量计算
shell::Layout irregularCabinLayout(const shell::Screen &screen);  // 不舱室通风风量计算

}  // namespace hanhai::ventilation
