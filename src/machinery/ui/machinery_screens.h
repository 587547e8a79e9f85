// The layouts of the machinery screens.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::machinery {

shell::Layout boltLayout(const shell::Screen &screen);
shell::Layout shaftLayout(const shell::Screen &screen);
shell::Layout engineSpeedLayout(const shell::Screen &screen);
shell::Layout powerUnitsLayout(const shell::Screen &screen);
shell::Layout deflectionLayout(const shell::Screen &screen);

}  // namespace hanhai::machinery
