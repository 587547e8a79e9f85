// Power unit conversion: four converters between kW, hp and PS, each in its own frame with its
// input, its button (pressed by Enter in the frame) and its output.
#include "machinery/ui/machinery_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::machinery {

namespace {

namespace look = shell::look;
using namespace shell::layout;

const QColor kBackground{250, 240, 218};  // pale wheat

struct Converter {
    const char *frame;
    const char *title;
    const char *button;
};

const Converter kConverters[] = {
    {"Frame1", "类型1：(KW->HP)", "Command1"},
    {"Frame2", "类型2：(HP->KW)", "Command2"},
    {"Frame3", "类型3：(KW->PS)", "Command5"},
    {"Frame4", "类型4：(PS->KW)", "Command6"},
};

const QString kNotes = QStringLiteral(
    "1、英制的马力(hp)定义为：一匹马于一分钟内将200磅(lb)重的物体拉动165英呎(ft)，相乘之后等于33,000lb-ft/min；"
    "而公制的马力(ps)定义则为一匹马于一分钟内将75kg的物体拉动60米，相乘之后等于4500kgm/min。\n"
    "2、小结：1hp=0.746kw         1ps=0.735kw               1hp＝1.014966ps ");

// One converter: the input above its button and the output below, the two fields one above the
// other.
Node converter(int i) {
    const Converter &c = kConverters[i];
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 140;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 140;
    return frame(c.frame, QString::fromUtf8(c.title),
                 column({rows({QStringLiteral("Text1(%1)").arg(i)}, in).columnWidth(0, 110),
                         control(c.button).aligned(Qt::AlignHCenter),
                         rows({QStringLiteral("Text2(%1)").arg(i)}, out).columnWidth(0, 110)},
                        6)
                     .withMargins({14, 6, 14, 8}))
        .withFont(look::song(12))

        .at(i / 2, i % 2);
}

}  // namespace

shell::Layout powerUnitsLayout(const shell::Screen &) {
    Nodes converters;
    for (int i = 0; i < 4; ++i) converters.push_back(converter(i));
    shell::Layout l;
    l.background = kBackground;
    l.spacing = 8;
    l.body = {grid(std::move(converters)).spaced(18).spacedVertically(8), note("Frame5", "Label7", {kNotes}), stretch(1),
              backAndExit("Command4", "Command3")};
    return l;
}

}  // namespace hanhai::machinery
