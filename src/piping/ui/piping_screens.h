// The layouts of the piping screens.
#pragma once

#include "shell/ui/layout.h"

namespace hanhai::piping {

shell::Layout expansionLayout(const shell::Screen &screen);
shell::Layout flowLayout(const shell::Screen &screen);
shell::Layout branchLayout(const shell::Screen &screen);
shell::Layout orificeLayout(const shell::Screen &screen);
shell::Layout sleeveLayout(const shell::Screen &screen);

}  // namespace hanhai::piping
