// The layouts of the five solid weight calculators: the usual calculator with the solid's
// drawing and the density of steel.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::geometry {

shell::Layout cylinderWeightLayout(const shell::Screen &screen);
shell::Layout tubeWeightLayout(const shell::Screen &screen);
shell::Layout frustumWeightLayout(const shell::Screen &screen);
shell::Layout sphereWeightLayout(const shell::Screen &screen);
shell::Layout capWeightLayout(const shell::Screen &screen);

}  // namespace hanhai::geometry
