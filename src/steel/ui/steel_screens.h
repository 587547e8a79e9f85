// The layouts of the plate, checkered plate and rolled-section weight calculators.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::steel {

// Each function turns the Screen built by the function of the same name in
// steel/core/steel_screens.h into its Layout. The screen is only read.
shell::Layout plainPlateLayout(const shell::Screen &screen);
shell::Layout webPlateLayout(const shell::Screen &screen);
shell::Layout trianglePlateLayout(const shell::Screen &screen);
shell::Layout ductLayout(const shell::Screen &screen);
// The one layout here with no drawing.
shell::Layout checkeredPlateLayout(const shell::Screen &screen);
shell::Layout channelLayout(const shell::Screen &screen);
shell::Layout iBeamLayout(const shell::Screen &screen);
shell::Layout equalAngleLayout(const shell::Screen &screen);
shell::Layout unequalAngleLayout(const shell::Screen &screen);
shell::Layout bulbFlatLayout(const shell::Screen &screen);
shell::Layout squareBarLayout(const shell::Screen &screen);

}  // namespace hanhai::steel
