// The cable routing screens, described: the tray width and the frame, tube and box estimates,
// all four over the same ten cable rows and the list of how many cable types there are.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::cabling {

shell::Screen trayWidthScreen();  // 电缆托架宽度估算
shell::Screen frameScreen();      // 电缆框估算
shell::Screen tubeScreen();       // 电缆筒估算
shell::Screen boxScreen();        // 电缆盒估算

}  // namespace hanhai::cabling
