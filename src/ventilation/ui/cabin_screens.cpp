// The air flow of a cabin, regular (a box) or irregular (a floor area): the inputs in two
// columns, the buttons and the two flows below them, the note at the bottom.
#include "ventilation/ui/cabin_screens.h"

#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::ventilation {

namespace {

using namespace shell::layout;

const QColor kCabinBackground{222, 242, 236};  // light sea green

// The inputs of the left column over the right one; K and N always end the right column.
shell::Layout cabinLayout(QStringList left, QStringList right) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 120;
    auto inputColumn = [&in](QStringList controls) {
        return column({rows(std::move(controls), in).spacedVertically(12), stretch(1)});
    };

    shell::Layout l;
    l.background = kCabinBackground;
    l.spacing = 12;
    l.body = {
        stretch(1),
        line({stretch(1), inputColumn(std::move(left)), inputColumn(std::move(right)), stretch(1)}, 28),
        space(12),
        line({stretch(1), control("Command2"), space(60), control("Command1"), stretch(1)}),
        space(12),
        line({stretch(1), rows({"Text5", "Text7"}, shell::resultRowStyle()).spacedVertically(10).captionsFlushRight(), stretch(1)}),
        stretch(2),
        note("Frame2", "Label7", {QStringLiteral("1、按船级社规范选择换气次数，一般为6次/小时。")}),
        backAndExit("Command6", "Command7"),
    };
    return l;
}

}  // namespace

shell::Layout regularCabinLayout(const shell::Screen &) {
    return cabinLayout({"Text1", "Text2"}, {"Text3", "Text4", "Text6"});
}

shell::Layout irregularCabinLayout(const shell::Screen &) { return cabinLayout({"Text1", "Text3"}, {"Text4", "Text6"}); }

}  // namespace hanhai::ventilation
