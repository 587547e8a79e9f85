/*
 * Turns a screen's controls into the usual calculator Layout. Number, Text and Choice controls
 * become the input rows and Result controls the result rows, each in description order. On the
 * left sit the optional drawing frame and notes. On the right come the inputs, the two command
 * buttons, an optional heading, the results, the decimal places and a stretch, with the back and
 * exit row under everything.
 */
#include "shell/ui/presets.h"

#include "shell/ui/kit.h"
#include "shell/ui/look.h"

namespace hanhai::shell {

using namespace layout;

Layout calculatorLayout(const Screen &screen, const CalculatorLook &look) {
    QStringList inputs, results;
    for (const Control &c : screen.controls) {
        // Controls of any other kind appear in neither list.
        if (c.kind == Kind::Number || c.kind == Kind::Text || c.kind == Kind::Choice) inputs << qs(c.name);
        if (c.kind == Kind::Result) results << qs(c.name);
    }

    Nodes left;
    if (look.drawing) left.push_back(frame("Frame1", "图形", column({drawing(look.drawing)})).stretched(1));
    if (!look.notes.isEmpty()) left.push_back(note("Frame2", "Label7", look.notes));

    Nodes right;
    right.push_back(rows(inputs, inputRowStyle()).spacedVertically(look.compact ? 4 : 9));
    right.push_back(line({control("Command2"), control("Command1")}));
    if (!look.resultHeading.isEmpty()) right.push_back(text({}, look.resultHeading, look::song(15, true)));
    right.push_back(rows(results, resultRowStyle()));
    right.push_back(places("计算结果数据小数位数"));
    right.push_back(stretch(1));

    Nodes body;
    const bool alone = left.empty();
    // With nothing on the left, stretches on both sides centre the right column in the window.
    if (alone) body.push_back(stretch(1));
    else body.push_back(column(std::move(left)).withMargins({0, 0, 0, 0}).stretched(1));
    body.push_back(column(std::move(right), look.compact ? 6 : 10));
    if (alone) body.push_back(stretch(1));

    Layout l;
    l.background = look.background;
    // 18 is the spacing between the two columns.
    l.body = {line(std::move(body), 18).stretched(1), backAndExit("Command6", "Command7")};
    return l;
}

}  // namespace hanhai::shell
