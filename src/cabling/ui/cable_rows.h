// How the cable rows and the type-count list stand on every cable routing screen.
#pragma once

#include <QColor>

#include "shell/ui/layout.h"

namespace hanhai::cabling {

inline const QColor kCableBackground{234, 232, 250};  // pale lavender

// The ten rows: diameters in the first column, counts (red, not centred) in the second. Every
// part of a row keeps its room while hidden, so the screen does not move when rows appear.
shell::layout::Node cableRows();

// Label4, red and bold, over the type-count list Combo1.
shell::layout::Node typeCountList();

}  // namespace hanhai::cabling
