// The plate, checkered plate and rolled-section weight calculators, described: each a usual
// calculator with a count, showing the weight of one piece and of all.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::steel {

shell::Screen plainPlateScreen();     // 普通钢板重量计算
shell::Screen webPlateScreen();       // 腹板重量计算
shell::Screen trianglePlateScreen();  // 直角三角板重量计算
shell::Screen ductScreen();           // 矩形风道重量计算
shell::Screen checkeredPlateScreen(); // 花钢板重量计算
shell::Screen channelScreen();        // 槽钢重量计算
shell::Screen iBeamScreen();          // 工字钢重量计算
shell::Screen equalAngleScreen();     // 等边角钢重量计算
shell::Screen unequalAngleScreen();   // 不等边角钢重量计算
shell::Screen bulbFlatScreen();       // 球扁钢重量计算
shell::Screen squareBarScreen();      // 方钢重量计算

}  // namespace hanhai::steel
