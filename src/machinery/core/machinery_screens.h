// The machinery screens, described: bolt torque, shaft diameters, engine speed on the propeller
// curve, power units and the sag of an alignment wire.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::machinery {

shell::Screen boltScreen();         // 螺栓扭力计算
shell::Screen shaftScreen();        // 轴系轴径计算
shell::Screen engineSpeedScreen();  // 柴油机转速计算
shell::Screen powerUnitsScreen();   // 功率单位转换
shell::Screen deflectionScreen();   // 挠度计算

}  // namespace hanhai::machinery
