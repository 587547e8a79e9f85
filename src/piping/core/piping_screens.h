// The piping screens, described: pipe expansion with its calculation sheets, flow and velocity
// in pipes and ducts, merged branch pipes, the orifice plate and welded straight sleeves.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::piping {

shell::Screen expansionScreen();  // 管子膨胀量计算
shell::Screen flowScreen();       // 流量速度转换
shell::Screen branchScreen();     // 支管合并管径计算
shell::Screen orificeScreen();    // 节流孔板计算
shell::Screen sleeveScreen();     // 焊接直通套管选择

}  // namespace hanhai::piping
