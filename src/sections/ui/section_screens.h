// The layouts of the section-property screens: a T-stiffener with its attached plate, and a
// corrugated bulkhead.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::sections {

shell::Layout tSectionLayout(const shell::Screen &screen);     // T型材模数惯性计算
shell::Layout corrugationLayout(const shell::Screen &screen);  // 槽型舱壁剖面模数惯性矩计算

}  // namespace hanhai::sections
