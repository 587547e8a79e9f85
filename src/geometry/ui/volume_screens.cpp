/*
 * Gives each volume calculator screen its layout: the usual calculator preset over the volume
 * background with the solid's own drawing. Each public function only chooses the drawing.
 */
#include "geometry/ui/volume_screens.h"

#include "geometry/ui/drawings.h"
#include "shell/ui/look.h"
#include "shell/ui/presets.h"

namespace hanhai::geometry {

namespace {

// The designated initializers set only the background and the drawing; every other field of the
// preset options keeps its default member value.
shell::Layout volumeLayout(const shell::Screen &screen, shell::DrawingFn drawing) {
    return shell::calculatorLayout(screen, {.background = shell::look::kVolumeBackground, .drawing = drawing});
}

}  // namespace

shell::Layout cylinderVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawCylinder); }
shell::Layout coneVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawCone); }
shell::Layout cuboidVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawCuboid); }
shell::Layout tubeVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawTube); }
shell::Layout torusVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawTorus); }
shell::Layout sphereVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawSphere); }
shell::Layout frustumVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawFrustum); }
shell::Layout capVolumeLayout(const shell::Screen &s) { return volumeLayout(s, drawCap); }

}  // namespace hanhai::geometry
