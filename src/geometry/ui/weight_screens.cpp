/*
 * Gives each weight calculator screen its layout: the usual calculator preset over the weight
 * background with the solid's drawing and a note stating the density of steel. The public
 * functions differ only in the drawing they pass.
 */
#include "geometry/ui/weight_screens.h"

#include "geometry/ui/drawings.h"
#include "shell/ui/look.h"
#include "shell/ui/presets.h"

namespace hanhai::geometry {

namespace {

// This is the same preset as the volume layouts but over a different background and with one note
// line. The drawings are the ones the volume layouts of the same solids use.
shell::Layout weightLayout(const shell::Screen &screen, shell::DrawingFn drawing) {
    return shell::calculatorLayout(screen, {.background = shell::look::kWeightBackground,
                                            .drawing = drawing,
                                            .notes = {QStringLiteral("钢的密度为7.85*10**3  kg/m**3")}});
}

}  // namespace

shell::Layout cylinderWeightLayout(const shell::Screen &s) { return weightLayout(s, drawCylinder); }
shell::Layout tubeWeightLayout(const shell::Screen &s) { return weightLayout(s, drawTube); }
shell::Layout frustumWeightLayout(const shell::Screen &s) { return weightLayout(s, drawFrustum); }
shell::Layout sphereWeightLayout(const shell::Screen &s) { return weightLayout(s, drawSphere); }
shell::Layout capWeightLayout(const shell::Screen &s) { return weightLayout(s, drawCap); }

}  // namespace hanhai::geometry
