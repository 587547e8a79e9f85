// The window of a described screen. The kit makes every control of the description where the
// layout places it, reads the controls into a form, and carries out every press through the
// description: each step of the answer (a message, a text written, a control shown or hidden)
// reaches the window in its order. No screen writes a field or tells a message itself.
#pragma once

#include <QHash>
#include <QSet>

class QAction;
class QKeySequence;
class QGridLayout;
class QLayout;
class QPushButton;
#include <QList>
#include <QString>

#include "shell/core/record.h"
#include "shell/core/screen.h"
#include "shell/ui/layout.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

class ScreenView : public ScreenWindow {
    Q_OBJECT
public:
    ScreenView(Screen screen, const Layout &layout);

    const Screen &screen() const { return screen_; }
    // The controls as they stand.
    Form form() const;
    // A control or a named piece of the window; null when there is none.
    QWidget *widget(const QString &name) const { return widgets_.value(name); }

    // What pressing a control does: its action, carried out on the window.
    void press(const QString &control);
    // The steps of an answer, in order.
    void carryOut(const Answer &answer);
    // Writes a form onto the window as it was recorded: the texts, the ticks and what is shown,
    // the results as written by a calculation. Nothing runs, and nothing is told.
    void restore(const Form &form);

    // What the window's context menu offers, each with its shortcut, on a screen with inputs and
    // results. Saving a sheet or copying first runs the calculation made last (before any, the
    // one Enter runs where the focus is) as its button would, and goes on only when it wrote its
    // results. A screen with sheets of its own saves what its first sheet button saves.
    void saveSheet();       // Ctrl+S: "导出计算书"
    void copyResults();     // Ctrl+Shift+C: "复制计算结果", the two tables as text and as HTML
    void showRecord();      // Ctrl+H: "计算记录"
    const QList<QAction *> &commands() const { return commands_; }

    // For the layout builder: a made widget is known by its name.
    void enrol(const QString &name, QWidget *widget);
    // The user changed an input: the results written from the inputs as they were go stale.
    void inputEdited(const QString &control);
    // Whether a result shows an answer to inputs that have since changed.
    bool isStale(const QString &result) const { return stale_.contains(result); }

signals:
    void pressed(const QString &control);  // a control's action is about to be carried out

protected:
    QPushButton *enterButton() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void writeSheet(const Control &sheetButton);
    void markStale(const QString &result, bool stale);
    // Runs a control's action on the window; a calculation that wrote its results is recorded
    // (and given to `made`). Says whether it wrote them.
    bool run(const Control &control, Calculation *made = nullptr);
    // The calculation saving or copying runs again, and runs it; false when there is none or it
    // wrote nothing.
    bool calculateAgain(Calculation &made);
    void addCommand(const QString &text, const QKeySequence &keys, void (ScreenView::*act)());

    Screen screen_;
    QHash<QString, QWidget *> widgets_;
    std::function<void(ScreenView &)> pressed_;
    QSet<QString> written_;  // results showing what a calculation wrote
    QSet<QString> stale_;    // ... of which the inputs have changed since
    bool writing_ = false;   // the window itself is writing its controls
    mutable QString keyedIn_;  // the control Enter was last pressed in
    QString lastCalculation_;  // the control of the calculation run last
    QList<QAction *> commands_;
};

// Builds a screen's window from its description and its layout.
ScreenView *buildScreen(Screen screen, const Layout &layout);

// For pieces a screen lays out itself (layout::custom): the same makers the layout uses.
namespace kit {

// One control's row in a grid from `column` on: its caption, its field, its unit (and a hint),
// as rows of a layout are made. Returns the grid line after it.
struct RowPlacement {
    QString hint;
    bool captionAbove = false;
    bool keepPlace = false;
    std::function<void(QWidget *, const Control &)> dress;
};
int addRow(ScreenView &view, QGridLayout *grid, const QString &control, const RowStyle &style, int line, int column,
           QWidget *parent, const RowPlacement &placement = {});

// A control of the description standing alone (a button, a link, a list, a field), or any
// piece of a layout, made for `parent`.
QWidget *makeWidget(ScreenView &view, const layout::Node &node, QWidget *parent);
QLayout *makeLayout(ScreenView &view, const layout::Node &node, QWidget *parent);

}  // namespace kit

// QString and UTF-8 text, both ways.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string u8(const QString &s) { return s.toStdString(); }

}  // namespace hanhai::shell
