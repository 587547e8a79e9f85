/*
 * Builds the two layout pieces that every cable routing screen shares: a grid of twenty fields and
 * the type-count list with its heading. cableRows names the diameter controls Text1(0) to Text1(9)
 * and the count controls Text2(0) to Text2(9), and lays them out through the shell layout helpers.
 * A dressing callback then narrows each count field and paints its text red. typeCountList builds
 * its part only once a view exists, so it can restyle the Label4 found there.
 */
#include "cabling/ui/cable_rows.h"

#include <QLabel>
#include <QLineEdit>

#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::cabling {

namespace {

namespace look = shell::look;
using namespace shell::layout;

constexpr int kRows = 10;

}  // namespace

Node cableRows() {
    QStringList diameters, counts;
    for (int i = 0; i < kRows; ++i) {
        diameters << QStringLiteral("Text1(%1)").arg(i);
        counts << QStringLiteral("Text2(%1)").arg(i);
    }
    shell::RowStyle style = shell::inputRowStyle();
    style.fieldWidth = 92;
    style.spacing = 4;
    style.fieldHeight = 30;
    style.plainUnits = true;
    Node grid = rows(diameters + counts, style)
        .inColumns(2)
        .spacedVertically(2)
        .columnWidth(3, 10)  // between the diameters and the counts
        .keepingPlace()
        .dressed([counts](QWidget *field, const shell::Control &c) {
            // The callback is given every field of the grid; a diameter's name is not in counts,
            // so it returns untouched.
            if (!counts.contains(shell::qs(c.name))) return;
            field->setFixedWidth(62);
            QPalette p = field->palette();
            p.setColor(QPalette::Text, look::kRed);
            field->setPalette(p);
        });
    return grid;
}

Node typeCountList() {
    return customLayout([](shell::ScreenView &view, QWidget *parent) {
        shell::RowStyle style = shell::inputRowStyle();
        style.fieldWidth = 200;
        QLayout *list = shell::kit::makeLayout(view, rows({QStringLiteral("Combo1")}, style), parent);
        // When Label4 is absent or is not a QLabel, the cast gives null and the heading is left as
        // it is.
        if (auto *heading = qobject_cast<QLabel *>(view.widget(QStringLiteral("Label4")))) {
            heading->setFont(look::song(12, true));
            QPalette p = heading->palette();
            p.setColor(QPalette::WindowText, look::kRed);
            heading->setPalette(p);
        }
        return list;
    });
}

}  // namespace hanhai::cabling
