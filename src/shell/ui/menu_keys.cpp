/*
 * Turns key presses on a window and its menu entries into focus moves and clicks. The constructor
 * filters the window's events, and add() filters each entry's events and records its grid cell.
 * eventFilter sends unmodified arrows to move(), which picks a neighbouring cell by rank. It sends
 * digits to digit() once openByNumber() has been called, and any other non-modifier key drops a
 * pending number. digit() builds up typed_, and either waits on the single-shot timer while some
 * entry's number extends it, or opens the match at once; on timeout, whatever was typed is opened.
 */
#include "shell/ui/menu_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

#include <cstdlib>
#include <tuple>

#include "shell/ui/click_label.h"
#include "shell/ui/window.h"

namespace hanhai::shell {

MenuKeys::MenuKeys(ScreenWindow *window) : QObject(window), window_(window) {
    // The window itself holds the focus when it opens.
    window->setFirstField(window);
    // The window's own filter catches keys while the window itself holds the focus, before any
    // entry has it.
    window->installEventFilter(this);
    wait_.setSingleShot(true);
    wait_.setInterval(kDigitWaitMs);
    connect(&wait_, &QTimer::timeout, this, [this] {
        // The number is copied and cleared before the entry opens, so whatever the click triggers
        // sees no digits pending.
        const QString typed = typed_;
        typed_.clear();
        openNumber(typed);
    });
}

void MenuKeys::add(QWidget *entry, int row, int column, int columns) {
    entry->setFocusPolicy(Qt::TabFocus);  // a click opens an entry; it need not take the focus
    // Each entry is chained after the one added before it, so Tab follows the order of add() calls
    // rather than the layout.
    if (!cells_.empty()) QWidget::setTabOrder(cells_.back().entry, entry);
    cells_.push_back({entry, row, column, columns});
    // Once an entry has the focus, keys go to it rather than to the window, so it needs the same
    // filter.
    entry->installEventFilter(this);
}

void MenuKeys::openByNumber() { numbered_ = true; }

// Returns the digits before the first "、" of a label's or button's trimmed caption, or an empty
// string: "12、钢管" gives "12", while "、钢管", "a1、钢管" or a caption without the mark give nothing, as
// does any other kind of widget.
QString MenuKeys::number(const QWidget *entry) {
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(entry)) text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(entry)) text = b->text();
    text = text.trimmed();
    const qsizetype mark = text.indexOf(QStringLiteral("、"));
    if (mark <= 0) return QString();
    const QString digits = text.left(mark);
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    return digits;
}

void MenuKeys::activate(QWidget *entry) {
    // Only buttons and ClickLabels open; any other widget added as an entry is ignored here.
    if (auto *b = qobject_cast<QAbstractButton *>(entry)) b->click();
    else if (auto *l = qobject_cast<ClickLabel *>(entry)) l->click();
}

void MenuKeys::openNumber(const QString &typed) {
    // A timeout that fires after the window was hidden opens nothing.
    if (typed.isEmpty() || !window_->isVisible()) return;
    // The first cell in add order whose number matches wins.
    for (const Cell &c : cells_)
        if (number(c.entry) == typed) {
            activate(c.entry);
            return;
        }
}

// With entries 1 to 12, typing "1" finds "12" longer and waits; a "2" within the wait makes "12",
// which nothing extends, so 12 opens at once. A lone "3" opens 3 at once, and "1" followed by the
// timeout opens 1.
void MenuKeys::digit(QChar d) {
    // Stopping first keeps a pending timeout from opening the shorter number while the next digit
    // is still being handled.
    wait_.stop();
    typed_ += d;
    bool longer = false;
    for (const Cell &c : cells_) {
        const QString n = number(c.entry);
        longer = longer || (n.size() > typed_.size() && n.startsWith(typed_));
    }
    if (longer) {
        wait_.start();
        return;
    }
    const QString typed = typed_;
    typed_.clear();
    openNumber(typed);
}

// The focused entry is found among the cells; if none is focused, the first added cell takes the
// focus. Otherwise every cell is ranked with a tuple compared element by element.
void MenuKeys::move(int key) {
    const Cell *from = nullptr;
    for (const Cell &c : cells_)
        if (c.entry == window_->focusWidget()) from = &c;
    const Cell *to = nullptr;
    if (!from) {
        to = cells_.empty() ? nullptr : &cells_.front();  // the first arrow finds the first entry
    } else {
        // The columns the focused entry spans: column 1 spanning 2 gives 1 to 2.
        const int first = from->column, last = from->column + from->columns - 1;
        const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
        const int step = key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1;
        // The best candidate is the least of these ranks.
        std::tuple<int, int, int, int> best;
        for (const Cell &c : cells_) {
            const int cFirst = c.column, cLast = c.column + c.columns - 1;
            std::tuple<int, int, int, int> rank;
            if (vertical) {
                // Along the column first; where the column ends, the nearest row beyond it.
                const int rows = (c.row - from->row) * step;
                // Only cells strictly beyond the current row in the key's direction count.
                if (rows <= 0) continue;
                const bool sameColumn = cFirst <= last && cLast >= first;
                // Overlapping columns rank before all others, then the nearer row, the nearer
                // start column, and the leftmost. Going down from row 0, column 0, a cell at row
                // 2, column 0 (0,2,0,0) beats one at row 1, column 1 (1,1,1,1).
                rank = {sameColumn ? 0 : 1, rows, std::abs(cFirst - first), cFirst};
            } else {
                // The next column that has an entry, at the row nearest this one.
                const int columns = step > 0 ? cFirst - last : first - cLast;
                if (columns <= 0) continue;
                // The nearest column wins, then the nearest row, then the upper row.
                rank = {columns, std::abs(c.row - from->row), c.row, 0};
            }
            // Only a strictly smaller rank replaces the best, so on a tie the cell added first
            // stays.
            if (!to || rank < best) {
                to = &c;
                best = rank;
            }
        }
    }
    // With no candidate, for example Up from the top row, the focus stays where it is.
    if (!to) return;
    // Marks the change as one made from the keyboard, so the style draws the focus indication as
    // it does after Tab.
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    to->entry->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool MenuKeys::eventFilter(QObject *, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto *k = static_cast<QKeyEvent *>(event);
    const int key = k->key();
    // The keypad flag is dropped so that keypad arrows and digits count as unmodified keys.
    const Qt::KeyboardModifiers modifiers = k->modifiers() & ~Qt::KeypadModifier;
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (arrow && modifiers == Qt::NoModifier) {
        // An arrow abandons any number being typed.
        wait_.stop();
        typed_.clear();
        move(key);
        return true;
    }
    // Digits, also from the keypad and where the keyboard needs Shift for them.
    if (numbered_ && key >= Qt::Key_0 && key <= Qt::Key_9 && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // A held digit is swallowed but not repeated, so holding "1" never types "111".
        if (!k->isAutoRepeat()) digit(QLatin1Char(char('0' + (key - Qt::Key_0))));
        return true;
    }
    // Any other key but a lone modifier ends a number being typed.
    const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
                          key == Qt::Key_AltGr;
    // Lone modifiers keep the number, since Shift may be pressed before a shifted digit.
    if (!modifier) {
        wait_.stop();
        typed_.clear();
    }
    // Other keys pass on, so Enter, Space and Tab keep Qt's own handling.
    return false;
}

}  // namespace hanhai::shell
