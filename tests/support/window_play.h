// The worked examples played on a real window, as a user plays them: each line of a case read as
// a step on the screen's controls, then typed, picked, clicked or keyed into the window.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "shell/core/screen.h"
#include "support/examples.h"

namespace guitest {

// A step of a case, on the screen's controls.
struct PlayStep {
    enum Kind { Enter, Press, Type } kind;
    const hanhai::shell::Control *control = nullptr;  // Enter, Press
    QString text;                                     // Enter: the value; Type: the keys; Press: the words pressed
};

// The steps of a case, and the words that named no control (empty when all did). "NAME = VALUE"
// is entered where NAME takes a text, and pressed whole otherwise; expectations are left out.
std::vector<PlayStep> stepsOf(const examples::Case &c, const hanhai::shell::Screen &screen, QString &unnamed);

// The control of that name in a window: a screen's own, else any child so named.
QWidget *widgetOf(QWidget *window, const QString &name);

// The step played on the window as the user plays it: typed into a field, picked from a list
// (or typed over it where the value is no entry), a date typed over the one shown, a click, or
// keys typed where the focus is.
void play(QWidget *window, const PlayStep &step);

}  // namespace guitest
