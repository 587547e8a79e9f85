// Bolt tightening torque: the thread and the bolt material on the left with the two torques,
// the fastener materials for reference on the right, and a link to the table of thread pitches.
#include <QPainter>

#include <algorithm>
#include <array>

#include "machinery/ui/machinery_screens.h"
#include "shell/ui/click_label.h"
#include "shell/ui/hover.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::machinery {

namespace {

namespace look = shell::look;
using namespace shell::layout;

const QColor kBackground{232, 244, 226};  // pale sage

// ---------------------------------------------------------------------------------------------
// The reference picture: common fastener materials and the property classes, σb and σs in MPa.

struct MaterialRow {
    const char *name, *sigmaB, *sigmaS;
};

constexpr std::array<MaterialRow, 5> kSteels{{
    {"10", "335~400", "205"},
    {"Q235-A", "375~460", "235"},
    {"35", "530", "315"},
    {"45", "600", "355"},
    {"40Cr", "980", "785"},
}};

constexpr std::array<MaterialRow, 5> kClasses{{
    {"3.6", "300", "180"},
    {"4.8", "400", "320"},
    {"5.6", "500", "300"},
    {"8.8", "800", "640"},
    {"10.9", "1040", "900"},
}};

// One table: its heading line, then a ruled grid of a head row and five rows. Returns the
// height used.
double paintTable(QPainter &p, QRectF area, double line, const QString &heading, const QString &first,
                  const std::array<MaterialRow, 5> &rows) {
    QFont bold = look::song(9.5, true), body = look::song(9.5);
    p.setPen(QColor(0, 0, 110));
    p.setFont(bold);
    p.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignCenter, heading);

    const double top = area.top() + line;
    const double widths[] = {0.3, 0.37, 0.33};
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(236, 242, 250));
    p.drawRect(QRectF(area.left(), top, area.width(), line));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r <= 6; ++r) p.drawLine(QPointF(area.left(), top + r * line), QPointF(area.right(), top + r * line));
    double x = area.left();
    for (double w : widths) {
        p.drawLine(QPointF(x, top), QPointF(x, top + 6 * line));
        x += w * area.width();
    }
    p.drawLine(QPointF(area.right(), top), QPointF(area.right(), top + 6 * line));

    auto cells = [&](int r, const QStringList &texts) {
        double cx = area.left();
        for (int c = 0; c < 3; ++c) {
            const double w = widths[c] * area.width();
            p.drawText(QRectF(cx, top + r * line, w, line), Qt::AlignCenter, texts[c]);
            cx += w;
        }
    };
    p.setPen(Qt::black);
    p.setFont(bold);
    cells(0, {first, QStringLiteral("σb (MPa)"), QStringLiteral("σs (MPa)")});
    p.setFont(body);
    for (int r = 0; r < 5; ++r)
        cells(r + 1, {QString::fromUtf8(rows[r].name), QString::fromUtf8(rows[r].sigmaB), QString::fromUtf8(rows[r].sigmaS)});
    return 7 * line;
}

void paintMaterials(QPainter &p, const QRectF &r) {
    const double line = std::min(22.0, r.height() / 16.5);
    const QRectF area = r.adjusted(4, 2, -4, 0);
    double y = area.top();
    y += paintTable(p, QRectF(area.left(), y, area.width(), area.height()), line,
                    QStringLiteral("螺纹联接件常用材料及机械性能"), QStringLiteral("钢号"), kSteels);
    y += line * 0.6;
    y += paintTable(p, QRectF(area.left(), y, area.width(), area.height()), line,
                    QStringLiteral("螺纹联接件对应强度等级的机械性能"), QStringLiteral("性能等级"), kClasses);
    p.setPen(QColor(160, 0, 0));
    p.setFont(look::song(9));
    p.drawText(QRectF(area.left(), y + line * 0.3, area.width(), line), Qt::AlignCenter,
               QStringLiteral("其它材料及机械性能请查看机械工程手册"));
}

}  // namespace

shell::Layout boltLayout(const shell::Screen &) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 120;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 130;

    // Left: the thread and its material, the buttons and the two torques.
    Node left = column({stretch(1),
                        rows({"Text1", "Text2", "Text3"}, in).spacedVertically(12),
                        space(6),
                        line({control("Command2"), space(20), control("Command1"), stretch(1)}),
                        space(6),
                        text({}, QStringLiteral("扭  力"), look::song(15, true)),
                        rows({"Text4", "Text5"}, out).spacedVertically(12),
                        stretch(2)},
                       14);

    // Right: the materials for reference and the link to the thread pitches, whose bold text
    // never moves the layout.
    Node right = column({frame("Frame1", QStringLiteral("机械性能："), column({drawing(paintMaterials, QSize(270, 330))})).stretched(1),
                         control("Label11")
                             .withFont(look::xinwei(18, true))
                             .coloured(look::kDarkGreen)
                             .textAligned(Qt::AlignCenter)
                             .aligned(Qt::AlignHCenter)
                             .dressed([](QWidget *link, const shell::Control &) { link->setMinimumSize(link->sizeHint() + QSize(12, 4)); })},
                        8);

    shell::Layout l;
    l.background = kBackground;
    l.body = {line({std::move(left), std::move(right).stretched(1)}, 22).stretched(1), backAndExit("Command6", "Command7")};
    // The link turns bold red under the mouse, and back to green on the window's own background.
    l.built = [](shell::ScreenView &view) {
        auto *hover = new shell::HoverScheme(&view);
        hover->add(qobject_cast<shell::ClickLabel *>(view.widget(QStringLiteral("Label11"))), look::kDarkGreen, look::kRed);
        hover->shieldOtherChildren();
    };
    return l;
}

}  // namespace hanhai::machinery
