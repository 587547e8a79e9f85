// The layout both cargo heating screens share: the known data in two columns, the heating
// medium under the right one; below them the results, the names for the sheet with its button,
// and on the right the calculate, clear, exit and back buttons.
#include "heating/ui/heating_screens.h"

#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::heating {

namespace {

using namespace shell::layout;
namespace look = shell::look;

shell::RowStyle rowStyle() {
    shell::RowStyle s;
    s.caption = look::song(9.5);
    s.field = look::song(10);
    s.unit = look::song(9.5);
    s.fieldWidth = 80;
    s.fieldHeight = 20;
    s.spacing = 5;
    return s;
}

// Rows packed close, without margins of their own.
Node tight(Node rows) { return std::move(rows).spacedVertically(1).withMargins({0, 0, 0, 0}); }

// Where the known data stand: the inputs from `right` on fill the right column, those from
// `medium` on the frame `mediumFrame` under it (a screen without that frame names none).
struct Columns {
    QString right;
    QString mediumFrame;
    QString medium;
};

shell::Layout heatingLayout(const shell::Screen &screen, const Columns &columns) {
    QStringList left, right, medium, results, names;
    QStringList *known = &left;
    for (const shell::Control &c : screen.controls) {
        const QString name = shell::qs(c.name);
        if (name == columns.right) known = &right;
        if (!columns.medium.isEmpty() && name == columns.medium) known = &medium;
        if (c.kind == shell::Kind::Number || c.kind == shell::Kind::Choice) *known << name;
        else if (c.kind == shell::Kind::Result) results << name;
        else if (c.kind == shell::Kind::Text) names << name;
    }

    const shell::RowStyle style = rowStyle();
    auto knownRows = [&style](QStringList controls) {
        return tight(rows(std::move(controls), style).hint(QStringLiteral("Text4"), QStringLiteral(" 需查表，原油约为2")));
    };
    const QString coilHint = QStringLiteral("对钢管:k=100-120,铝黄铜管:k=200-220");

    Nodes rightColumn{knownRows(right)};
    if (medium.isEmpty()) {
        rightColumn.push_back(text({}, coilHint, look::song(9)));
    } else {
        rightColumn.push_back(frame(QStringLiteral("Frame2"), columns.mediumFrame,
                                    column({knownRows(medium), text({}, coilHint, look::song(9))}, 2).withMargins({6, 2, 6, 4})));
    }
    rightColumn.push_back(stretch(1));
    Node knownData = frame(QStringLiteral("Frame1"), QStringLiteral("已知数据："),
                           line({column({knownRows(left), stretch(1)}), column(std::move(rightColumn), 4)}, 12)
                               .withMargins({8, 4, 8, 6}));

    shell::RowStyle out = style;
    out.fieldWidth = 118;
    Node resultFrame = frame(QStringLiteral("Frame3"), QStringLiteral("计算结果："),
                             column({tight(rows(results, out).inColumns(2)).spaced(6).columnWidth(3, 14)}).withMargins({8, 4, 8, 6}));
    shell::RowStyle nameStyle = style;
    nameStyle.fieldWidth = 190;
    Node nameFrame = frame(QStringLiteral("Frame4"), QStringLiteral("导出必填内容（英文）："),
                           line({tight(rows(names, nameStyle)), control(QStringLiteral("Command5")).aligned(Qt::AlignVCenter)})
                               .withMargins({8, 4, 8, 6}));
    // The exit button stands above the back button.
    Node buttons = column({control(QStringLiteral("Command11")), control(QStringLiteral("Command12")), stretch(1),
                           control(QStringLiteral("Command3")), control(QStringLiteral("Command4"))},
                          8);

    shell::Layout l;
    l.background = look::kHeatingBackground;
    l.spacing = 6;
    l.margins = {14, 8, 14, 10};
    l.titlePoints = 20;
    l.least = shell::kLargeWindow;
    l.body = {std::move(knownData), line({column({std::move(resultFrame), std::move(nameFrame)}, 6).stretched(1), std::move(buttons)}, 10)};
    return l;
}

}  // namespace

shell::Layout steamHeatingLayout(const shell::Screen &screen) {
    return heatingLayout(screen, {QStringLiteral("Text38"), QStringLiteral("蒸汽及盘管参数："), QStringLiteral("Combo2")});
}

// The thermal oil and the coil stand at the foot of the right column.
shell::Layout thermalOilHeatingLayout(const shell::Screen &screen) {
    return heatingLayout(screen, {QStringLiteral("Text13"), {}, {}});
}

}  // namespace hanhai::heating
