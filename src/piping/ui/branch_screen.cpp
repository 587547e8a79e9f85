// Branch pipes merged into one header: the count and the branch rows stacked in index order on
// the left; the buttons, the two results and the note on the right.
#include "piping/ui/piping_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::piping {

namespace {

using namespace shell::layout;
namespace look = shell::look;

const QColor kBackground{236, 232, 255};  // pale lavender
const QString kNote = QStringLiteral(
    "1、本程序主要用于计算2-10根支管汇总成一根总管时，不减小汇总后管内流体的流通面积，即不增加流速时的总管的通径。");

}  // namespace

shell::Layout branchLayout(const shell::Screen &) {
    QStringList branches;
    for (int k = 0; k < 10; ++k) branches << QStringLiteral("Text1(%1)").arg(k);
    shell::RowStyle branchStyle = shell::inputRowStyle();
    branchStyle.plainUnits = true;
    branchStyle.fieldWidth = 110;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 104;

    shell::Layout l;
    l.background = kBackground;
    l.body = {
        line({column({rows({"Combo1"}, shell::inputRowStyle()).spacedVertically(4), rows(branches, branchStyle).spacedVertically(4),
                      stretch(1)},
                     6),
              column({line({control("Command2"), control("Command1")}), rows({"Text2", "Text3"}, out).spacedVertically(12),
                      note({}, {}, {kNote}, QStringLiteral("说明：")), stretch(1)},
                     14)
                  .stretched(1)},
             24)
            .stretched(1),
        backAndExit("Command4", "Command3"),
    };
    l.focus = QStringLiteral("Text1(0)");  // the first branch, under the count
    return l;
}

}  // namespace hanhai::piping
