// The frame every screen shares: a fixed-size window, centred each time it is shown, deleted
// when closed, with Enter pressing its default button and the standard back and exit buttons.
#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

namespace hanhai::shell {

inline constexpr QSize kStandardWindow{700, 580};
inline constexpr QSize kLargeWindow{820, 650};

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // name: the screen's name (its object name); caption: the window title.
    ScreenWindow(const QString &name, const QString &caption, const QColor &background);

    // The back button, captioned after the screen it returns to; it closes this screen.
    QPushButton *makeBackButton(const QString &control);
    // The exit button: it ends the program.
    QPushButton *makeExitButton(const QString &control);
    // The window's main column, with the title Label1 centred at its top (华文新魏 21.75 pt bold
    // unless `points` says otherwise).
    QVBoxLayout *titledColumn(const QString &title, int spacing = 10, QMargins margins = {18, 12, 18, 14},
                              double points = 21.75);
    // The bottom row: the back button on the left, the exit button on the right.
    QHBoxLayout *makeBackAndExitRow(const QString &back, const QString &exit);

    void setDefaultButton(QPushButton *button) { defaultButton_ = button; }
    // What Escape does: by default what the window's back button does (nothing without one).
    void setEscapeAction(std::function<void()> action) { escape_ = std::move(action); }
    void setFirstField(QWidget *field) { firstField_ = field; }
    void message(const QString &text);

    // Fixes the window at its layout's size, but no smaller than `least`.
    void fixSize(QSize least = kStandardWindow);

    // Windows are centred each time they are shown; one that opens where the system places new
    // windows turns this off.
    void setCentredOnShow(bool centred) { centredOnShow_ = centred; }

protected:
    // The button Enter presses where the focus is not on a button: the default button.
    virtual QPushButton *enterButton() const { return defaultButton_; }
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *defaultButton_ = nullptr;
    QPushButton *backButton_ = nullptr;
    std::function<void()> escape_;
    QWidget *firstField_ = nullptr;
    bool centredOnShow_ = true;
};

}  // namespace hanhai::shell
