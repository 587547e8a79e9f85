// Pipe thermal expansion: the temperatures and the length on the left; the name for the
// calculation sheets, the calculate button and the results on the right; the sheet buttons
// beside the decimal places; the notes below.
#include <QGridLayout>
#include <QVBoxLayout>

#include "piping/ui/piping_screens.h"
#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::piping {

namespace {

using namespace shell::layout;
namespace look = shell::look;

const QStringList kNotes = {
    QStringLiteral("1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页"),
    QStringLiteral("2、管子的最低温度可用技术规格书中规定的航区最低温度。"),
    QStringLiteral("3、“船名+管子名称”可以不填，如果要导出EXCEL，  那就必须填写“船名+管子名”"),
    QStringLiteral("4、“船名+管子名称”的填写方法如“1100TUE-9排气管”，“40000CDWT-1/2排气管”等。"),
    QStringLiteral("5、要用英文导出管子名必须用英文填写如“1100TUE -9 VENT-PIPE”，“40000CDWT-1/2 VENT-PIPE”"),
};

shell::RowStyle nameStyle() {
    shell::RowStyle s = shell::inputRowStyle();
    s.shadedCaption = false;
    s.field = look::song(12);
    return s;
}

shell::RowStyle resultStyle() {
    shell::RowStyle s = shell::resultRowStyle();
    s.caption = look::song(12, true);
    s.fieldWidth = 160;
    return s;
}

// The name box under its caption, the calculate button, and the results. The name box starts
// where the result boxes start and reaches as far as the button.
Node nameButtonAndResults() {
    return customLayout([](shell::ScreenView &view, QWidget *parent) -> QLayout * {
        auto *column = new QVBoxLayout;
        column->setSpacing(8);
        auto *name = static_cast<QGridLayout *>(shell::kit::makeLayout(
            view, rows({"Text5"}, nameStyle()).captionAbove("Text5").dressed([](QWidget *field, const shell::Control &) {
                field->setMinimumWidth(0);
                field->setMaximumWidth(QWIDGETSIZE_MAX);
            }),
            parent));
        column->addLayout(name);
        column->addWidget(shell::kit::makeWidget(view, control("Command2"), parent));
        auto *results = static_cast<QGridLayout *>(
            shell::kit::makeLayout(view, rows({"Text6", "Text4"}, resultStyle()).captionAbove("Text4"), parent));
        column->addLayout(results);
        column->addStretch(1);
        if (QLayoutItem *caption = results->itemAtPosition(0, 0)) name->setColumnMinimumWidth(0, caption->sizeHint().width());
        return column;
    });
}

}  // namespace

shell::Layout expansionLayout(const shell::Screen &) {
    shell::Layout l;
    l.background = look::kPipingBackground;
    l.body = {
        line({column({rows({"Text1", "Text2", "Text3"}, shell::inputRowStyle()).spacedVertically(12), stretch(1)}),
              nameButtonAndResults()},
             24),
        line({places(QStringLiteral("膨胀量值小数位数")), stretch(1),
              grid({control("Command4").at(0, 0), control("Command5").at(0, 1), control("Command6").at(1, 0, 1, 2)})}),
        note("Frame1", "Label7", kNotes),
        stretch(1),
        backAndExit("Command1", "Command3"),
    };
    return l;
}

}  // namespace hanhai::piping
