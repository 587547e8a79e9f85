/*
 * Implements the frame every screen shares. The constructor sets the name, title, icon,
 * delete-on-close and a fixed-size window without a maximise button. Screens then build their
 * layout with titledColumn and makeBackAndExitRow and call fixSize. Each showing recentres the
 * window and focuses the first field, and keyPressEvent turns Escape and Enter into button clicks.
 */
#include "shell/ui/window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "shell/ui/look.h"
#include "shell/ui/message.h"
#include "shell/ui/navigation.h"

namespace hanhai::shell {

ScreenWindow::ScreenWindow(const QString &name, const QString &caption, const QColor &background) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(look::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // An invalid colour leaves the palette alone and the background unfilled, for windows that
    // paint their own.
    if (background.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
    }
}

QPushButton *ScreenWindow::makeBackButton(const QString &control) {
    auto *b = look::button(this, control, backCaption(objectName()), look::kBackColour,
                           look::song(14.25, true));
    b->setIcon(look::returnArrowIcon());
    b->setIconSize(QSize(28, 28));
    b->setProperty("hanhai.navigation", true);
    connect(b, &QPushButton::clicked, this, [this] { goBack(this); });
    // Kept so that Escape can press it; a later call replaces it.
    backButton_ = b;
    return b;
}

QPushButton *ScreenWindow::makeExitButton(const QString &control) {
    auto *b = look::button(this, control, QStringLiteral(" 结束并退出  E X I T"), look::kExitColour,
                           look::song(14.25, true));
    b->setIcon(look::stopSignIcon());
    b->setIconSize(QSize(28, 28));
    b->setProperty("hanhai.navigation", true);
    connect(b, &QPushButton::clicked, this, [] { exitProgram(); });
    return b;
}

QVBoxLayout *ScreenWindow::titledColumn(const QString &title, int spacing, QMargins margins, double points) {
    // Becomes the window's own layout, which is the layout fixSize measures.
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(margins);
    root->setSpacing(spacing);
    QLabel *label = look::label(this, QStringLiteral("Label1"), title, look::xinwei(points, true));
    label->setAlignment(Qt::AlignCenter);
    root->addWidget(label);
    return root;
}

QHBoxLayout *ScreenWindow::makeBackAndExitRow(const QString &back, const QString &exit) {
    auto *row = new QHBoxLayout;
    row->addWidget(makeBackButton(back));
    row->addStretch(1);
    row->addWidget(makeExitButton(exit));
    return row;
}

void ScreenWindow::message(const QString &text) { showMessage(this, text); }

void ScreenWindow::fixSize(QSize least) {
    QLayout *l = layout();
    if (!l) {
        setFixedSize(sizeHint().expandedTo(least));
        return;
    }
    // Activated first so the minimum size counts every child added so far. For example, with least
    // 700 × 580, a minimum width of 640 gives width 700, and a height for that width of 520 gives
    // height 580.
    l->activate();
    // As narrow as the content allows (wrapped notes wrap), as tall as it then needs.
    const int width = std::max(least.width(), l->minimumSize().width());
    const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->sizeHint().height();
    setFixedSize(width, std::max(least.height(), height));
}

void ScreenWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (QScreen *screen = centredOnShow_ ? QGuiApplication::primaryScreen() : nullptr) {
        QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        // The frame, title bar included, is what gets centred. On an available area centred at
        // (960, 520), a 720 × 620 frame gets its top left at (600, 210); the last term adds the
        // offset between pos() and the frame's top left.
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) + (pos() - frame.topLeft()));
    }
    // Focus is set on every showing, after centring, not only on the first.
    if (firstField_) firstField_->setFocus(Qt::OtherFocusReason);
}

void ScreenWindow::keyPressEvent(QKeyEvent *event) {
    // Only a bare Escape counts. An escape action set by the screen wins over the back button, and
    // a hidden back button is not pressed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escape_) {
            escape_();
            return;
        }
        if (backButton_ && backButton_->isVisible()) {
            backButton_->click();
            return;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter itself; anywhere else Enter presses the default button.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget())) {
            focused->click();
            return;
        }
        // enterButton is virtual, so a screen can choose the button per state. A hidden or
        // disabled button lets the key pass on.
        if (QPushButton *b = enterButton(); b && b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hanhai::shell
