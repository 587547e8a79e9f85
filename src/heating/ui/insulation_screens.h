// The layouts of the pipe and tank insulation screens.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::heating {

shell::Layout pipeInsulationLayout(const shell::Screen &screen);  // 管子绝热包扎计算
shell::Layout tankInsulationLayout(const shell::Screen &screen);  // 舱柜绝热包扎计算

}  // namespace hanhai::heating
