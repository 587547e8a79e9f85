// Welded straight sleeve selection: the two lists one above the other, and under them the frame
// of the sleeve required.
#include <QWidget>

#include "piping/ui/piping_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::piping {

namespace {

using namespace shell::layout;
namespace look = shell::look;

}  // namespace

shell::Layout sleeveLayout(const shell::Screen &) {
    shell::RowStyle out = shell::resultRowStyle();
    out.caption = look::song(14.25, true);
    out.field = look::song(14.25);

    shell::Layout l;
    l.background = look::kMenuBackground;
    l.spacing = 14;
    l.margins = {40, 16, 40, 16};
    l.body = {
        rows({"Combo1", "Combo2"}, shell::inputRowStyle()).spacedVertically(14),
        frame("Frame1", "所需直通套管：",
              rows({"Text1", "Text2", "Text3", "Text4", "Text5"}, out)
                  .withMargins({30, 16, 30, 16})
                  .spacedVertically(10)
                  .columnStretch(3, 1)
                  .dressed([](QWidget *field, const shell::Control &c) {
                      if (c.name == "Text5") field->setFixedWidth(260);  // the standard's designation
                  }))
            .withFont(look::song(12)),
        stretch(1),
        backAndExit("Command4", "Command3"),
    };
    return l;
}

}  // namespace hanhai::piping
