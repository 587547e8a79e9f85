// The five solid weight calculators, described: steel of 7.85 × 10³ kg/m³, sizes in millimetres,
// weights in kilograms.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::geometry {

shell::Screen cylinderWeightScreen();  // 圆柱体重量计算: a single and a total weight
shell::Screen tubeWeightScreen();      // 圆筒重量计算
shell::Screen frustumWeightScreen();   // 圆台重量计算
shell::Screen sphereWeightScreen();    // 球体重量计算
shell::Screen capWeightScreen();       // 球冠重量计算

}  // namespace hanhai::geometry
