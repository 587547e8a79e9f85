// Shaft line diameters: the plant's rating and strengths beside the factors of the arrangement
// (red, meant to be changed for other shaft lines), then the five sizes with the note on what
// the screen covers.
#include "machinery/ui/machinery_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::machinery {

namespace {

namespace look = shell::look;
using namespace shell::layout;

const QColor kBackground{226, 236, 248};  // pale steel blue
constexpr int kFieldHeight = 30;  // eleven inputs and five results in the usual window height

const QStringList kNotes = {
    QStringLiteral("1、本程序仅适用于主机+中间轴+螺旋桨轴+FPP的推进系统，    且螺旋桨为无键连接,轴系螺栓为紧配螺栓。"),
    QStringLiteral("2、若要计算其它轴系可以修改相关红色参数，并参照所入级    船级社的规范进行。"),
};

}  // namespace

shell::Layout shaftLayout(const shell::Screen &) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 84;
    in.fieldHeight = kFieldHeight;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 104;
    out.fieldHeight = kFieldHeight;

    // The plant on the left, the factors of the arrangement (red design values) on the right.
    Node given = frame("Frame1", QStringLiteral("相关输入参数："),
                       line({rows({"Text1", "Text2", "Text8", "Text9", "Text16", "Text17", "Text3", "Text4", "Text5", "Text6", "Text7"}, in)
                                 .inColumns(2)
                                 .spacedVertically(4)
                                 .columnWidth(3, 14),  // between the two columns
                             stretch(1)}));

    // The five sizes on the left; the buttons and what the screen covers beside them.
    Node sizes = frame("Frame2", QStringLiteral("计算结果："),
                       column({rows({"Text10", "Text11", "Text14", "Text12", "Text13"}, out).spacedVertically(4), stretch(1)}));
    Nodes notes;
    for (const QString &words : kNotes) notes.push_back(text({}, words, look::song(10.5)).wrapped());
    notes.push_back(stretch(1));
    Node side = column({line({stretch(1), control("Command2"), space(30), control("Command1"), stretch(1)}),
                        frame("Frame3", QStringLiteral("说明："), column(std::move(notes), 6)).stretched(1)},
                       8);

    shell::Layout l;
    l.background = kBackground;
    l.spacing = 8;
    l.margins = {16, 12, 16, 14};
    l.body = {std::move(given), line({std::move(sizes), std::move(side).stretched(1)}, 12).stretched(1),
              backAndExit("Command6", "Command7")};
    return l;
}

}  // namespace hanhai::machinery
