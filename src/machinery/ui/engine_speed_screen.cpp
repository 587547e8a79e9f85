// Diesel engine speed at a part-load point: the point as a power (type 1) or as a share of CMCR
// (type 2), each frame with its own button; either fills the other frame for the same point.
#include <QPainterPath>

#include "machinery/ui/machinery_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::machinery {

namespace {

namespace look = shell::look;
namespace sk = shell::sketch;
using namespace shell::layout;

const QColor kBackground{234, 232, 250};  // pale lavender

// The propulsion plant in elevation: the engine on its seating, the shaft line on its bearings
// through the stern tube, and the propeller in the water behind the stern.
void drawPlant(QPainter &p, const QRectF &a) {
    auto at = [&a](double fx, double fy) { return QPointF(a.left() + a.width() * fx, a.top() + a.height() * fy); };
    auto box = [&at](double x0, double y0, double x1, double y1) { return QRectF(at(x0, y0), at(x1, y1)); };
    constexpr double kAxis = 0.55;  // height of the shaft axis

    // water behind the stern, and the hull bottom rising to the stern tube
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 232, 248));
    p.drawRect(box(0.70, 0.16, 1.0, 0.98));
    p.setBrush(sk::kSteelFill);
    QPainterPath hull;
    hull.moveTo(at(0.0, 0.86));
    hull.lineTo(at(0.56, 0.86));
    hull.lineTo(at(0.72, 0.62));
    hull.lineTo(at(0.72, 0.70));
    hull.lineTo(at(0.60, 0.92));
    hull.lineTo(at(0.0, 0.92));
    hull.closeSubpath();
    p.drawPath(hull);
    p.restore();

    // engine: cylinder covers, block and crankcase on its seating
    p.setPen(sk::outline());
    p.setBrush(QColor(96, 120, 96));
    for (int i = 0; i < 4; ++i) p.drawRect(box(0.08 + i * 0.058, 0.08, 0.126 + i * 0.058, 0.14));
    p.setBrush(QColor(150, 180, 150));
    p.drawRect(box(0.07, 0.14, 0.31, kAxis - 0.08));
    p.setBrush(QColor(120, 150, 120));
    p.drawRect(box(0.04, kAxis - 0.08, 0.34, 0.72));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(box(0.03, 0.72, 0.35, 0.76));
    p.drawRect(box(0.05, 0.76, 0.08, 0.86));
    p.drawRect(box(0.30, 0.76, 0.33, 0.86));

    // shaft with its coupling flange, two bearings on pedestals and the stern tube
    const double half = 5, flange = 13;
    const double axisY = at(0, kAxis).y();
    auto across = [&](double x0, double x1, double up, double down) {
        return QRectF(QPointF(at(x0, 0).x(), axisY - up), QPointF(at(x1, 0).x(), axisY + down));
    };
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(across(0.34, 0.86, half, half));
    p.drawRect(across(0.45, 0.465, flange, flange));
    p.setBrush(QColor(110, 110, 110));
    for (double x : {0.40, 0.53}) {
        p.drawRect(across(x - 0.03, x + 0.03, -half, half + 7));
        p.drawLine(QPointF(at(x, 0).x(), axisY + half + 7), at(x, 0.86));
    }
    p.drawRect(across(0.62, 0.70, 9, 9));

    // propeller: the hub and two blades seen from the side
    const QPointF hub(at(0.86, 0).x(), axisY);
    const double reach = a.height() * 0.33;
    p.setBrush(QColor(196, 160, 72));
    QPainterPath blades;
    for (double side : {-1.0, 1.0}) {
        blades.moveTo(hub);
        blades.cubicTo(hub + QPointF(-16, side * reach * 0.3), hub + QPointF(14, side * reach * 0.9), hub + QPointF(6, side * reach));
        blades.cubicTo(hub + QPointF(-4, side * reach * 0.9), hub + QPointF(-18, side * reach * 0.42), hub);
    }
    p.drawPath(blades);
    p.drawEllipse(hub, 8, 11);

    p.save();
    p.setPen(sk::centre());
    p.drawLine(QPointF(a.left(), axisY), QPointF(a.right(), axisY));
    p.restore();
    sk::mark(p, at(0.19, 0.34), QStringLiteral("主机"));
    sk::mark(p, at(0.53, kAxis - 0.10), QStringLiteral("轴系"));
    sk::mark(p, at(0.84, 0.09), QStringLiteral("螺旋桨"));
}

}  // namespace

shell::Layout engineSpeedLayout(const shell::Screen &) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 110;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 120;
    // A frame's rows, their captions all of one width so that the fields of both types line up.
    auto typeRows = [&in](QStringList controls) { return rows(std::move(controls), in).spacedVertically(8).columnWidth(0, 236); };

    // Left: the plant and the note.
    Node left = column({frame("Frame1", QStringLiteral("图形"), column({drawing(drawPlant, QSize(230, 200))})).stretched(1),
                        note("Frame2", "Label7", {QStringLiteral("适用于低速机及中速机（已知CMCR和CMCR时的转速而计算想要功率下的转速）")})});

    // Right: the two types, each with its button, then the speed and the clear button.
    Node right = column({frame("Frame3", QStringLiteral("类型1:"),
                               column({typeRows({"Text1", "Text2", "Text3"}), control("Command2").aligned(Qt::AlignRight)}, 6))
                             .withFont(look::song(12)),
                         frame("Frame4", QStringLiteral("类型2:"),
                               column({typeRows({"Text4", "Text6"}), control("Command3").aligned(Qt::AlignRight)}, 6))
                             .withFont(look::song(12)),
                         line({frame("Frame5", QStringLiteral("计算结果："), column({rows({"Text5"}, out)})).withFont(look::song(12)).stretched(1),
                               control("Command1").aligned(Qt::AlignBottom)}),
                         stretch(1)},
                        8);

    shell::Layout l;
    l.background = kBackground;
    l.body = {line({std::move(left).stretched(1), std::move(right)}, 16).stretched(1), backAndExit("Command6", "Command7")};
    return l;
}

}  // namespace hanhai::machinery
