// The section-property screens, described: a T-stiffener with its attached plate, and one
// corrugation of a corrugated bulkhead. Both show their two results unrounded and keep them
// when the inputs are refused.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::sections {

shell::Screen tSectionScreen();      // T型材模数惯性计算
shell::Screen corrugationScreen();   // 槽型舱壁剖面模数惯性矩计算

}  // namespace hanhai::sections
