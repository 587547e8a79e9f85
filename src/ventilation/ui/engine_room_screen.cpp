// Engine room ventilation: the machinery ticked across the top, the details of each item in a
// group with a place of its own (kept while the group is hidden), the results beside the note,
// and the buttons.
#include "ventilation/ui/engine_room_screen.h"

#include <QComboBox>
#include <QLineEdit>

#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::ventilation {

namespace {

using namespace shell::layout;
namespace look = shell::look;

const QColor kBackground{226, 240, 234};  // pale sea green
const QColor kLinkBlue{0, 0, 255};

// Rows of the details: small type, so that nine groups fit one screen.
shell::RowStyle detailStyle() {
    shell::RowStyle s;
    s.caption = look::song(10);
    s.field = look::song(10.5);
    s.unit = look::song(10);
    s.fieldWidth = 72;
    s.fieldHeight = 22;
    s.spacing = 4;
    return s;
}

// A list's own field takes the list's font, not the style sheet's.
void listFont(QWidget *field, const shell::Control &) {
    if (auto *box = qobject_cast<QComboBox *>(field)) box->lineEdit()->setFont(box->font());
}

// Rows side by side on one line of a group, with what stands beside them.
Node detailLine(QStringList controls, Nodes beside = {}) {
    const auto n = static_cast<int>(controls.size());
    Node grid = rows(std::move(controls), detailStyle()).inColumns(n).spacedVertically(0).dressed(listFont);
    for (int i = 0; i + 1 < n; ++i) grid.columnWidths.emplace_back(4 * i + 3, 16);  // a gap between rows
    for (Node &b : beside) grid.children.push_back(std::move(b));
    return line({std::move(grid), stretch(1)});
}

// A group of details in a place of its own.
Node group(const char *name, const QString &title, Nodes lines) {
    return frame(name, title, column(std::move(lines), 3).withMargins({8, 2, 8, 4})).keepingPlace();
}

// A "<查表>" link beside a field of a line (its grid has one row), opening a chart over the screen.
Node chartLink(const char *name, int column) {
    return control(name).withFont(look::song(10)).coloured(kLinkBlue).keepingPlace().at(0, column);
}

// A hint in dark red at the end of a line.
Node remark(const char *name, const QString &words, int column) {
    return text(name, words, look::song(9.5), look::kDarkRed).keepingPlace().at(0, column);
}

// The machinery: each box with its count beside it, five to a line, and the fans last.
Node machinery(const shell::Screen &screen) {
    shell::RowStyle counts = detailStyle();
    counts.fieldWidth = 26;
    Nodes cells;
    int place = 0;
    for (std::size_t i = 0; i + 1 < screen.controls.size(); ++i) {
        const shell::Control &c = screen.controls[i];
        if (c.kind != shell::Kind::Check) continue;
        const shell::Control &count = screen.controls[i + 1];  // each box is followed by its count
        cells.push_back(line({rows({shell::qs(c.name)}, counts), rows({shell::qs(count.name)}, counts), stretch(1)}, 2)
                            .at(place / 5, place % 5));
        ++place;
    }
    cells.push_back(rows({"Text2"}, counts).at(1, 4));
    return frame("Frame1", QStringLiteral("选择本船的设备"),
                 grid(std::move(cells)).spaced(8).spacedVertically(2).withMargins({8, 2, 8, 4}));
}

}  // namespace

shell::Layout engineRoomLayout(const shell::Screen &screen) {
    shell::RowStyle out = detailStyle();
    out.caption = look::song(10, true);
    out.fieldWidth = 132;

    const QString note = QStringLiteral("先选择本船共有那些设备。设备的数量为本船该设备实际运行时所启动的台数，需要说明的是："
                                        "设备台数并不是指本船共配有的该设备的台数。排气管的长度是指单台设备所需的排气管的长度。");

    shell::Layout l;
    l.background = kBackground;
    l.spacing = 3;
    l.margins = {12, 4, 12, 8};
    l.titlePoints = 20;
    l.least = shell::kLargeWindow;
    // Group captions stand in the group's border, so that nine groups fit one screen.
    l.styleSheet = QStringLiteral("QGroupBox{border:1px solid #8fa8a0;border-radius:3px;margin-top:9px;padding-top:5px;}"
                                  "QGroupBox::title{subcontrol-origin:margin;left:9px;padding:0 3px;}");
    l.body = {
        machinery(screen),
        group("Frame3", QStringLiteral("主机相关参数"),
              {detailLine({"Text1(0)", "Combo2", "Text1(12)", "Text1(13)"}, {chartLink("Label48", 14)})}),
        group("Frame5", QStringLiteral("主发相关参数"),
              {detailLine({"Text1(1)", "Text1(2)", "Combo1"}),
               detailLine({"Text1(14)", "Text1(15)"},
                          {chartLink("Label49", 6), remark("Label53", QStringLiteral("二冲程机选Δt=250K,四冲程机选Δt=320K"), 7)})}),
        group("Frame6", QStringLiteral("组合锅炉相关参数"),
              {detailLine({"Text1(3)", "Text1(18)", "Combo3"}),
               detailLine({"Text1(4)"}, {chartLink("Label27", 2),
                                         remark("Label63", QStringLiteral("按照本锅炉的总蒸汽量查锅炉热损失百分比Δhb/100表"), 3)})}),
        group("Frame8", QStringLiteral("燃油辅锅炉相关参数"), {detailLine({"Text1(6)", "Combo4", "Text1(5)"}, {chartLink("Label28", 10)})}),
        group("Frame7", QStringLiteral("液动单元柴油机相关参数"),
              {detailLine({"Text1(7)", "Text1(17)", "Text1(16)"}, {chartLink("Label55", 10)})}),
        line({group("Frame9", QStringLiteral("主空压机机相关参数"), {detailLine({"Text1(8)"})}),
              group("Frame10", QStringLiteral("焚烧炉相关参数"), {detailLine({"Text1(9)"})}),
              group("Frame11", QStringLiteral("惰气鼓风机相关参数"), {detailLine({"Text1(10)"})}),
              group("Frame12", QStringLiteral("风冷轴发相关参数"), {detailLine({"Text1(11)"})})},
             6),
        line({frame("Frame2", QStringLiteral("计算结果："),
                    rows({"Text201", "Text202", "Text203", "Text204"}, out).inColumns(2).columnWidth(3, 14).withMargins({8, 2, 8, 4}))
                  .keepingPlace(),
              frame("Frame4", QStringLiteral("说明"), column({text("Label2", note, look::song(9.5)).wrapped()}).withMargins({6, 2, 6, 4}))
                  .stretched(1)},
             8),
        line({control("Command11").atLeastWide(110), control("Command12").atLeastWide(110), stretch(1), control("Command4"),
              control("Command3")},
             10),
    };
    return l;
}

}  // namespace hanhai::ventilation
