// Flow and velocity in a pipe or a duct: the chooser, and in its place the pair of converters
// chosen, under a title coloured after the pair; the switch links share one place at the bottom.
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <memory>

#include "piping/ui/piping_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::piping {

namespace {

using namespace shell::layout;
namespace look = shell::look;

const QColor kBackground{228, 244, 236};  // pale mint
const QColor kPipeTitle{0, 0, 255};       // light blue, colour 9 of the 16-colour palette
const QColor kDuctTitle{255, 0, 0};       // light red, colour 12

// One converter: its inputs over its button over its result; Enter in any of its fields presses
// its button.
Node converter(const char *frameName, const char *title, QStringList inputs, const char *button, const char *result) {
    shell::RowStyle in = shell::inputRowStyle();
    in.fieldWidth = 118;
    shell::RowStyle out = shell::resultRowStyle();
    out.fieldWidth = 118;
    return frame(frameName, title,
                 column({rows(std::move(inputs), in).spacedVertically(10).columnWidth(0, 116),
                         control(button).aligned(Qt::AlignHCenter), rows({result}, out).columnWidth(0, 116), stretch(1)},
                        12)
                     .withMargins({12, 10, 12, 12}))
        .withFont(look::song(12));
}

// An entry of the chooser: a link on a blue band.
Node entry(const char *name) {
    return control(name).withFont(look::song(15)).textAligned(Qt::AlignCenter).dressed([](QWidget *w, const shell::Control &) {
        auto *l = static_cast<QLabel *>(w);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, look::kEntryBlue);
        l->setPalette(p);
        l->setContentsMargins(24, 6, 24, 6);
    });
}

// The two switch links, one place at the bottom left: a line as high as a link, even while
// neither is shown.
Node switchLinks() {
    return customLayout([](shell::ScreenView &view, QWidget *parent) -> QLayout * {
        auto *place = new QGridLayout;
        for (const char *name : {"Label40", "Label41"}) {
            QWidget *link = shell::kit::makeWidget(view, control(name).withFont(look::xinwei(15, true)).coloured(look::kDarkBlue), parent);
            place->addWidget(link, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
            place->setRowMinimumHeight(0, link->sizeHint().height());
        }
        return place;
    });
}

}  // namespace

shell::Layout flowLayout(const shell::Screen &) {
    shell::Layout l;
    l.background = kBackground;
    l.focus = QStringLiteral("Command4");  // until a pair is chosen the back button holds the focus
    l.spacing = 12;
    // The pipe's and the duct's converters share the same two places; the chooser stands over
    // them until one pair is chosen.
    l.body = {
        stretch(1),
        grid({converter("Frame1", "类型1：", {"Text1", "Text2", "Text3"}, "Command1", "Text4").at(0, 0),
              converter("Frame2", "类型2：", {"Text5", "Text6", "Text7"}, "Command2", "Text8").at(0, 1),
              converter("Frame3", "类型1：", {"Text12", "Text11", "Text10"}, "Command5", "Text9").at(0, 0),
              converter("Frame4", "类型2：", {"Text13", "Text14", "Text15"}, "Command6", "Text16").at(0, 1),
              frame("Frame5", "请选择设备：", column({entry("Label9"), entry("Label10")}, 18).withMargins({40, 18, 40, 22}))
                  .withFont(look::song(12))
                  .at(0, 0, 1, 2)
                  .aligned(Qt::AlignCenter)})
            .spaced(18),
        stretch(1),
        switchLinks(),
        backAndExit("Command4", "Command3"),
    };
    // The title takes the colour of the pair shown, and a newly shown pair takes the focus in
    // its first field.
    l.pressed = [shown = std::make_shared<QString>()](shell::ScreenView &view) {
        const QString first = !view.widget("Frame5")->isHidden() ? QString()
                              : view.widget("Frame1")->isHidden() ? QStringLiteral("Text12")
                                                                   : QStringLiteral("Text1");
        if (first == *shown) return;
        *shown = first;
        if (auto *title = qobject_cast<QLabel *>(view.widget("Label1"))) {
            QPalette p = title->palette();
            p.setColor(QPalette::WindowText, first == QStringLiteral("Text1") ? kPipeTitle : kDuctTitle);
            title->setPalette(p);
        }
        if (QWidget *field = view.widget(first)) field->setFocus();
    };
    return l;
}

}  // namespace hanhai::piping
