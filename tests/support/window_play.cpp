/*
 * Turns a worked-example case into steps on a screen's controls and plays them on a live Qt
 * window. stepsOf reads each step line and drops expectations. It keeps typed keys as keys and
 * turns an assignment to a control that takes text into an entry; anything else is pressed by its
 * whole text. widgetOf finds the widget behind a control's name, and play drives it with QTest key
 * and mouse events, calling settle after each step.
 */
#include "support/window_play.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

#include "shell/core/play.h"
#include "shell/ui/date_field.h"
#include "shell/ui/kit.h"
#include "support/gui_support.h"

namespace guitest {

namespace {
QString qs(const std::string &s) { return QString::fromStdString(s); }
}  // namespace

// unnamed is only ever assigned, never cleared, and holds the last words that named no control.
// The caller must pass it empty, and steps naming nothing are left out of the result.
std::vector<PlayStep> stepsOf(const examples::Case &c, const hanhai::shell::Screen &screen, QString &unnamed) {
    std::vector<PlayStep> steps;
    for (const examples::Line &line : c.steps) {
        const examples::Step s = examples::readStep(line.text);
        if (examples::isExpectation(s)) continue;
        if (s.kind == examples::Step::Type) {
            steps.push_back({PlayStep::Type, nullptr, qs(s.value)});
            continue;
        }
        if (s.kind == examples::Step::Assign) {
            const hanhai::shell::Control *field = hanhai::shell::findControl(screen, s.name);
            // An assignment whose name is no text-taking control falls through and is pressed by
            // its whole text.
            if (field && field->takesText()) {
                steps.push_back({PlayStep::Enter, field, qs(s.value)});
                continue;
            }
        }
        const hanhai::shell::Control *pressed = hanhai::shell::findControl(screen, s.whole);
        if (!pressed) unnamed = qs(s.whole);
        else steps.push_back({PlayStep::Press, pressed, qs(s.whole)});
    }
    return steps;
}

QWidget *widgetOf(QWidget *window, const QString &name) {
    // A ScreenView looks the name up itself; any other window is searched by object name among its
    // children.
    if (auto *view = qobject_cast<hanhai::shell::ScreenView *>(window)) return view->widget(name);
    return window->findChild<QWidget *>(name);
}

void play(QWidget *w, const PlayStep &step) {
    if (step.kind == PlayStep::Type) {
        QWidget *focus = QApplication::focusWidget();
        // Keys go to the focused widget only when it belongs to this window, otherwise to the
        // window itself.
        QTest::keyClicks(focus && focus->window() == w ? focus : w, step.text);
        settle();
        return;
    }
    const QString name = qs(step.control->name);
    if (step.kind == PlayStep::Press) {
        QTest::mouseClick(widgetOf(w, name), Qt::LeftButton);
        settle();
        return;
    }
    QWidget *field = widgetOf(w, name);
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        // An exact entry of the list is picked. Otherwise the combo's line edit is emptied with
        // select-all and Delete, and the text is typed in.
        if (box->findText(step.text, Qt::MatchExactly) >= 0) {
            pick(w, name, step.text);
        } else {
            box->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
            typeText(box->lineEdit(), step.text);
        }
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(field)) {
        if (step.text.size() == 10) {  // typed over the date shown, as the user types it
            date->setFocus();
            date->selectAll();
            QTest::keyClicks(date, step.text);
            // Tab takes the focus away, which commits the typed date before settle.
            QTest::keyClick(date, Qt::Key_Tab);
        } else {  // a moment with its time of day: what picking keeps from the clock
            hanhai::shell::setDateFieldText(date, step.text);
        }
    } else {
        type(w, name, step.text);
    }
    settle();
}

}  // namespace guitest
