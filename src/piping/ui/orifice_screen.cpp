// The orifice plate: the experimental points on top; below them the pressure loss of a known bore
// and the bore for a known pressure loss, each frame with its inputs on the left and its result
// and button on the right, the columns of both frames lined up.
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

#include "piping/ui/piping_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::piping {

namespace {

using namespace shell::layout;
namespace look = shell::look;
using shell::ScreenView;

const QColor kBackground{234, 240, 222};  // light sage

shell::RowStyle inputStyle() {
    shell::RowStyle s = shell::inputRowStyle();
    s.fieldWidth = 118;
    s.field = look::song(12);
    return s;
}

shell::RowStyle outputStyle() {
    shell::RowStyle s = inputStyle();
    s.caption = look::song(12, true);
    return s;
}

// The experimental points: a row of six ratios over a row of six coefficients, each row under
// the caption of its first field.
QLayout *dataRows(ScreenView &view, QWidget *parent) {
    auto *grid = new QGridLayout;
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    shell::RowStyle style = shell::inputRowStyle();
    style.field = look::song(12);
    style.fieldWidth = 66;
    int line = 0;
    for (const char *array : {"Text1", "Text2"}) {
        shell::kit::addRow(view, grid, QStringLiteral("%1(0)").arg(array), style, line, 0, parent);
        for (int i = 1; i < 6; ++i) {
            QWidget *field = shell::kit::makeWidget(
                view, control(QStringLiteral("%1(%2)").arg(array).arg(i)).withFont(style.field).fixedWidth(style.fieldWidth), parent);
            grid->addWidget(field, line, 1 + i);
        }
        ++line;
    }
    return grid;
}

// One frame's grid: three inputs on the left; on the right the result with the button below it.
// The grid's third line is free on the right, and its fourth below both.
QGridLayout *side(ScreenView &view, QWidget *parent, QStringList inputs, const QString &button, const QString &output) {
    auto *grid = new QGridLayout;
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(inputStyle().spacing);
    grid->setVerticalSpacing(8);
    int line = 0;
    for (const QString &input : inputs) line = shell::kit::addRow(view, grid, input, inputStyle(), line, 0, parent);
    auto *gap = new QWidget(parent);  // a widget, not a spacer: spacers leave their column empty, spacing and all
    gap->setFixedSize(18, 1);
    grid->addWidget(gap, 0, 3);
    QWidget *press = shell::kit::makeWidget(view, control(button), parent);
    shell::kit::addRow(view, grid, output, outputStyle(), 0, 4, parent);
    grid->addWidget(press, 1, 5, 1, 2, Qt::AlignLeft);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);
    return grid;
}

QLayout *lossSide(ScreenView &view, QWidget *parent) {
    QGridLayout *grid = side(view, parent, {"Text3", "Text4", "Text5"}, "Command2", "Text6");
    auto *formula = static_cast<QLabel *>(shell::kit::makeWidget(
        view, text("Label23", {}, look::song(10.5), look::kDarkBlue).wrapped().withTip().keepingPlace(), parent));
    formula->setTextInteractionFlags(Qt::TextSelectableByMouse);
    formula->setMinimumHeight(formula->fontMetrics().lineSpacing() * 2);
    formula->setMinimumWidth(1);  // a formula of unusual data runs past the frame, never widens the window
    grid->addWidget(formula, 3, 0, 1, 8);
    return grid;
}

// The captions, fields and units of both frames stand in columns of the same width.
void alignColumns(std::initializer_list<QGridLayout *> grids, std::initializer_list<int> columns) {
    for (int column : columns) {
        int width = 0;
        for (QGridLayout *grid : grids)
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, at = 0, rows = 0, span = 0;
                grid->getItemPosition(i, &row, &at, &rows, &span);
                if (at == column && span == 1) width = std::max(width, grid->itemAt(i)->sizeHint().width());
            }
        for (QGridLayout *grid : grids) grid->setColumnMinimumWidth(column, width);
    }
}

// Made after the loss frame, whose columns it lines up with its own.
QLayout *boreSide(ScreenView &view, QWidget *parent) {
    QGridLayout *grid = side(view, parent, {"Text10", "Text8", "Text7"}, "Command1", "Text9");
    QWidget *note = shell::kit::makeWidget(
        view, text({}, QStringLiteral("此处计算数据仅供参考,以上面计算数据为准"), look::song(10.5), look::kDarkRed).wrapped(), parent);
    grid->addWidget(note, 2, 4, 1, 4);
    if (auto *loss = qobject_cast<QGridLayout *>(view.widget(QStringLiteral("Frame2"))->layout())) alignColumns({loss, grid}, {0, 2, 4, 6});
    return grid;
}

}  // namespace

shell::Layout orificeLayout(const shell::Screen &) {
    shell::Layout l;
    l.background = kBackground;
    l.body = {
        frame("Frame1", "实验数据：", customLayout(dataRows)),
        frame("Frame2", "已知节流孔径求压力损失P：", customLayout(lossSide)),
        frame("Frame3", "已知压力损失求节流孔径d：", customLayout(boreSide)),
        stretch(1),
        backAndExit("Command4", "Command3"),
    };
    // The experimental points come first in the tab order, but the screen opens in the pipe's
    // diameter: the points keep their values, and a stray keystroke must not land in one.
    l.focus = QStringLiteral("Text3");
    return l;
}

}  // namespace hanhai::piping
