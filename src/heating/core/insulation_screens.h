// The pipe and tank insulation screens, described: each a few fields, one result in two
// decimals, and no decimal places to choose.
#pragma once

#include "shell/core/screen.h"

namespace hanhai::heating {

shell::Screen pipeInsulationScreen();  // 管子绝热包扎计算
shell::Screen tankInsulationScreen();  // 舱柜绝热包扎计算

}  // namespace hanhai::heating
