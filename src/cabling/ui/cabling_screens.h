// The layouts of the cable routing screens: the tray width and the frame, tube and box estimates.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::cabling {

shell::Layout trayWidthLayout(const shell::Screen &screen);
shell::Layout frameLayout(const shell::Screen &screen);
shell::Layout tubeLayout(const shell::Screen &screen);
shell::Layout boxLayout(const shell::Screen &screen);

}  // namespace hanhai::cabling
