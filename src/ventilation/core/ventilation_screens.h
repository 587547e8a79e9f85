// The ventilation screens, described: the air flow of a regular and of an irregular cabin, and
// the engine room's air with its machinery.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::ventilation {

shell::Screen regularCabinScreen();    // 舱室通风风量计算
shell::Screen irregularCabinScreen();  // 不舱室通风风量计算
shell::Screen engineRoomScreen();      // 机舱通风风量计算

}  // namespace hanhai::ventilation
