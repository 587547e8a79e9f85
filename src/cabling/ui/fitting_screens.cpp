// The cable frame, tube and box estimates: the cable rows on the left; the type count, the
// height, the tray width and the buttons on the right; the area and the two designations below,
// beside the note.
#include <QFontMetrics>

#include "cabling/ui/cable_rows.h"
#include "cabling/ui/cabling_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::cabling {

namespace {

namespace look = shell::look;
using namespace shell::layout;

shell::Layout fittingLayout(const QString &noun) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 200;
    shell::RowStyle tray = shell::inputRowStyle();
    tray.fieldWidth = 90;
    Node right = column({typeCountList(), rows({"Combo2"}, in), rows({"Text5"}, tray), line({control("Command2"), control("Command1")}),
                         stretch(1)},
                        12);

    // The estimate: the area, then the designations of the two series.
    shell::RowStyle out = shell::resultRowStyle();
    out.caption = look::song(12, true);
    out.field = look::song(12);
    // room for the longest designation, "仿BH800x170x300 CB/T3667.1-1995"
    out.fieldWidth = QFontMetrics(out.field).horizontalAdvance(QStringLiteral("仿BH800x170x300 CB/T3667.1-1995")) + 16;
    out.fieldHeight = 30;
    Node results = column({text("Label9", QStringLiteral("估算结果"), look::song(12, true)),
                           rows({"Text4", "Text3", "Text6"}, out).spacedVertically(2).captionsFlushRight(), stretch(1)},
                          2);
    Node explained = note("Frame1", "Label24",
                          {QStringLiteral("本程序主要用于估算10种及以内的电缆所需要的%1面积及选型，参照CB/T3667.1-1995进行选型。").arg(noun)},
                          QStringLiteral("说明："));

    shell::Layout l;
    l.background = kCableBackground;
    l.spacing = 8;
    l.body = {line({column({cableRows(), stretch(1)}), std::move(right), stretch(1)}, 24),
              line({std::move(results), std::move(explained).stretched(1)}, 18), backAndExit("Command4", "Command3")};
    return l;
}

}  // namespace

shell::Layout frameLayout(const shell::Screen &) { return fittingLayout(QStringLiteral("电缆框")); }
shell::Layout tubeLayout(const shell::Screen &) { return fittingLayout(QStringLiteral("电缆筒")); }
shell::Layout boxLayout(const shell::Screen &) { return fittingLayout(QStringLiteral("电缆盒")); }

}  // namespace hanhai::cabling
