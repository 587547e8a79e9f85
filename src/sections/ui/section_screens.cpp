// Section modulus and moment of inertia: the sketch on the left; the dimensions, the buttons and
// the two results under their heading on the right.
#include "sections/ui/section_screens.h"

#include "sections/ui/section_drawings.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::sections {

namespace {

using namespace shell::layout;
namespace look = shell::look;

const QColor kSectionBackground{232, 236, 255};  // pale lavender

// Builds one layout for both screens. Every Number control of the described screen becomes an
// input row in screen order, and sketch is drawn in the framed left pane.
shell::Layout sectionLayout(const shell::Screen &screen, shell::DrawingFn sketch) {
    QStringList inputs;
    for (const shell::Control &c : screen.controls)
        if (c.kind == shell::Kind::Number) inputs << shell::qs(c.name);

    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 190;
    // With more than four inputs the rows are 9 apart instead of 14. The T-section's six rows get
    // the tighter spacing and the corrugation's four the wider.
    Nodes right = {
        rows(inputs, shell::inputRowStyle()).spacedVertically(inputs.size() > 4 ? 9 : 14),
        space(4),
        line({control("Command2"), space(12), control("Command1")}),
        space(6),
        text("Label5(10)", QStringLiteral("计算结果"), look::song(15, true)),
        rows({"Text7", "Text8"}, out).spacedVertically(10).captionsFlushRight(),
        stretch(1),
    };

    shell::Layout l;
    l.background = kSectionBackground;
    // The sketch pane and the right column share one line, 18 apart. The pane takes the spare
    // width, and the line takes the height above the back and exit row.
    l.body = {line({frame("Frame1", QStringLiteral("图形"), column({drawing(sketch)})).stretched(1), column(std::move(right), 12)}, 18)
                  .stretched(1),
              backAndExit("Command6", "Command7")};
    return l;
}

}  // namespace

shell::Layout tSectionLayout(const shell::Screen &s) { return sectionLayout(s, drawTSection); }
shell::Layout corrugationLayout(const shell::Screen &s) { return sectionLayout(s, drawCorrugation); }

}  // namespace hanhai::sections
