// The eight volume calculators, described: each a usual calculator of its sizes in millimetres
// and the volume in cubic metres.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::geometry {

shell::Screen cylinderVolumeScreen();  // 圆柱体体积计算
shell::Screen coneVolumeScreen();      // 圆锥体体积计算
shell::Screen cuboidVolumeScreen();    // 方形体计算
shell::Screen tubeVolumeScreen();      // 圆筒体积计算
shell::Screen torusVolumeScreen();     // 圆环体积计算
shell::Screen sphereVolumeScreen();    // 球体体积计算
shell::Screen frustumVolumeScreen();   // 圆台体积计算
shell::Screen capVolumeScreen();       // 球冠体积计算

}  // namespace hanhai::geometry
