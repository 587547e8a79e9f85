// The cable tray width estimate: the cable rows on the left, the type count, the bundles, the
// buttons and the standard width on the right.
#include "cabling/ui/cable_rows.h"
#include "cabling/ui/cabling_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::cabling {

using namespace shell::layout;

shell::Layout trayWidthLayout(const shell::Screen &) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 80;
    shell::RowStyle out = shell::resultRowStyle();
    out.caption = shell::look::song(12, true);
    out.fieldWidth = 80;

    Node right = column({typeCountList(), rows({"Text3"}, in), line({control("Command2"), control("Command1")}), rows({"Text4"}, out),
                         stretch(1)},
                        14);
    shell::Layout l;
    l.background = kCableBackground;
    l.body = {line({column({cableRows(), stretch(1)}), std::move(right), stretch(1)}, 24).stretched(1),
              note("Frame1", "Label24", {QStringLiteral("1、本程序主要用于估算10种及以内的电缆所需     要的U型托架宽度。")},
                   QStringLiteral("说明：")),
              backAndExit("Command4", "Command3")};
    return l;
}

}  // namespace hanhai::cabling
