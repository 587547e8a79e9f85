// Pipe and tank insulation: the explanatory pictures on the left; the fields, the buttons and
// the result on the right; back and exit below.
#include "heating/ui/insulation_screens.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

#include "heating/ui/insulation_pictures.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::heating {

namespace {

using namespace shell::layout;
namespace look = shell::look;

// Both insulation screens paint this behind their layout.
const QColor kInsulationBackground{238, 234, 252};  // light lavender

// Only Number and Result controls are gathered, in screen order, and laid out as rows in the right
// column. Buttons are placed by name, and the left nodes fill a stretching column beside them.
shell::Layout insulationLayout(const shell::Screen &screen, Nodes left, const QString &heading) {
    QStringList inputs, results;
    for (const shell::Control &c : screen.controls) {
        if (c.kind == shell::Kind::Number) inputs << shell::qs(c.name);
        if (c.kind == shell::Kind::Result) results << shell::qs(c.name);
    }
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 90;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 120;
    Node right = column({space(8), rows(inputs, in).spacedVertically(12),
                         line({control(QStringLiteral("Command2")), control(QStringLiteral("Command1"))}), space(10),
                         text({}, heading, look::song(15, true)), rows(results, out), stretch(1)},
                        14);

    shell::Layout l;
    l.background = kInsulationBackground;
    // Back and exit sit under both columns; the left column takes the spare width.
    l.body = {line({column(std::move(left), 8).stretched(1), std::move(right)}, 18).stretched(1),
              backAndExit(QStringLiteral("Command4"), QStringLiteral("Command3"))};
    return l;
}

// Wraps a drawing in a frame that stretches and is never smaller than `least`. Both screens name
// this frame Frame1.
Node picture(const QString &title, shell::DrawingFn paint, QSize least) {
    return frame(QStringLiteral("Frame1"), title, column({drawing(paint, least)}).withMargins({6, 4, 6, 6})).stretched(1);
}

// A note that wraps where its text has a run of blanks: the label is as wide as the text before them.
Node wrappedAtBlanks(const QString &name, const QString &words) {
    const QFont font = look::song(10.5);
    // This is the text before the first run of two or more blanks. With no such run, indexOf gives
    // −1 and left(−1) keeps the whole text, so the label is as wide as all of it.
    const QString head = words.left(words.indexOf(QRegularExpression(QStringLiteral("  +"))));
    // Rounds up and adds 4 px, so the head fits on one line and the wrap falls at the blanks.
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(head))) + 4;
    return text(name, words, font).wrapped().fixedWidth(width);
}

}  // namespace

// Below the formula picture is a second frame with two notes, each wrapped at its run of blanks.
shell::Layout pipeInsulationLayout(const shell::Screen &screen) {
    return insulationLayout(
        screen,
        {picture(QStringLiteral("估算公式："), paintPipeInsulationFormula, {320, 232}),
         frame(QStringLiteral("Frame2"), QStringLiteral("说明"),
               column({wrappedAtBlanks(QStringLiteral("Label7"),
                                       QStringLiteral("1、公式及参考值参照《船舶设计实用手册》轮机分     册P612-P614，国防工业出版社出版。")),
                       wrappedAtBlanks(QStringLiteral("Label8"),
                                       QStringLiteral("2、程序中所列出的公式为估算公式，因此计算结果     仅供参考。"))},
                      4))},
        QStringLiteral("包扎厚度"));
}

// The tank screen's left side is this one picture alone, with a taller minimum size.
shell::Layout tankInsulationLayout(const shell::Screen &screen) {
    return insulationLayout(screen, {picture(QStringLiteral("说明："), paintTankInsulationBasis, {300, 420})},
                            QStringLiteral("外表面温度"));
}

}  // namespace hanhai::heating
