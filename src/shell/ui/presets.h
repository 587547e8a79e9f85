// Layouts that families share: the usual calculator (the drawing and the note on the left; the
// fields, the buttons, the results and the decimal places on the right).
#pragma once

#include <QColor>
#include <QStringList>

#include "shell/core/screen.h"
#include "shell/ui/layout.h"

namespace hanhai::shell {

struct CalculatorLook {
    QColor background;
    DrawingFn drawing = nullptr;  // the part, painted in the frame "图形"
    QStringList notes;            // lines of the frame "说明"
    QString resultHeading;        // a heading above the results, e.g. "重  量"
    bool compact = false;         // a long form: rows packed closer, so the window keeps its height
};

// The usual calculator's layout for a screen described by `describe(Calculator)`.
Layout calculatorLayout(const Screen &screen, const CalculatorLook &look);

}  // namespace hanhai::shell
