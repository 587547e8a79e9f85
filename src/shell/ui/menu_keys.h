// Menus worked from the keyboard. The entries take the focus in the order they are added (Tab,
// Shift+Tab) and by the arrow keys, which move through the menu as it stands: up and down along
// a column, left and right across columns. A focused entry opens with Enter or Space as a click
// opens it. No entry holds the focus when the window opens, so nothing looks chosen until a key
// chooses it.
//
// A numbered menu also opens an entry when its number is typed. A digit that begins a longer
// number ("1" of "12") waits up to a second for the next digit and then opens its own entry; a
// number that names no entry opens nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace hanhai::shell {

class ScreenWindow;

class MenuKeys : public QObject {
public:
    explicit MenuKeys(ScreenWindow *window);

    // An entry (a link label or a button) at a row and column of the menu, spanning `columns`.
    void add(QWidget *entry, int row, int column, int columns = 1);

    // Digits typed on the window open the entry whose caption starts with that number ("12、").
    void openByNumber();

    static constexpr int kDigitWaitMs = 1000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Cell {
        QWidget *entry;
        int row, column, columns;
    };
    void move(int key);
    void digit(QChar d);
    void openNumber(const QString &number);
    static void activate(QWidget *entry);
    static QString number(const QWidget *entry);

    ScreenWindow *window_;
    std::vector<Cell> cells_;
    bool numbered_ = false;
    QString typed_;
    QTimer wait_;
};

}  // namespace hanhai::shell
