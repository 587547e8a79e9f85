// Plain, web and right-triangle plates, the rectangular duct and the checkered plate: the usual
// calculator with the plate's drawing, the density of steel, and "重  量" over the weights.
#include "shell/ui/look.h"
#include "shell/ui/presets.h"
#include "steel/ui/drawings.h"
#include "steel/ui/steel_screens.h"

namespace hanhai::steel {

namespace {

const QString kDensity = QStringLiteral("钢的密度为7.85*10**3  kg/m**3");

shell::Layout plateLayout(const shell::Screen &screen, shell::DrawingFn drawing, QStringList notes = {kDensity},
                          bool compact = false) {
    return shell::calculatorLayout(screen, {.background = shell::look::kWeightBackground,
                                            .drawing = drawing,
                                            .notes = std::move(notes),
                                            .resultHeading = QStringLiteral("重  量"),
                                            .compact = compact});
}

}  // namespace

shell::Layout plainPlateLayout(const shell::Screen &s) { return plateLayout(s, drawPlate); }

shell::Layout webPlateLayout(const shell::Screen &s) {
    return plateLayout(s, drawWebPlate, {kDensity, QStringLiteral("如果图形不是腹板而是梯形，且将H2输成0就能实现计算。")}, true);
}

shell::Layout trianglePlateLayout(const shell::Screen &s) { return plateLayout(s, drawTrianglePlate); }
shell::Layout ductLayout(const shell::Screen &s) { return plateLayout(s, drawDuct); }

shell::Layout checkeredPlateLayout(const shell::Screen &s) {
    return shell::calculatorLayout(s, {.background = shell::look::kWeightBackground, .compact = true});
}

}  // namespace hanhai::steel
