// The layouts of the eight volume calculators: the usual calculator with the solid's drawing.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::geometry {

shell::Layout cylinderVolumeLayout(const shell::Screen &screen);
shell::Layout coneVolumeLayout(const shell::Screen &screen);
shell::Layout cuboidVolumeLayout(const shell::Screen &screen);
shell::Layout tubeVolumeLayout(const shell::Screen &screen);
shell::Layout torusVolumeLayout(const shell::Screen &screen);
shell::Layout sphereVolumeLayout(const shell::Screen &screen);
shell::Layout frustumVolumeLayout(const shell::Screen &screen);
shell::Layout capVolumeLayout(const shell::Screen &screen);

}  // namespace hanhai::geometry
