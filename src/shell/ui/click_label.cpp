#include "shell/ui/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace hanhai::shell {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e) {
    bool wasPressed = pressed_ && e->button() == Qt::LeftButton;
    pressed_ = false;
    e->accept();
    if (wasPressed && rect().contains(e->position().toPoint())) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }

void ClickLabel::keyPressEvent(QKeyEvent *e) {
    const bool opens = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (!opens || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        e->ignore();  // a link has no text to work on: every other key is the window's
        return;
    }
    e->accept();
    if (!e->isAutoRepeat()) emit clicked();  // a key held down opens once
}

void ClickLabel::mouseMoveEvent(QMouseEvent *e) {
    e->accept();  // the window behind must not see it as a move over its background
    emit hovered();
}

void ClickLabel::paintEvent(QPaintEvent *e) {
    // A label that takes the focus has QLabel lay out its text as a document, which draws it a
    // pixel away from where a plain label draws it. A link draws its plain text as a label that
    // takes no focus does, so it looks the same either way.
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (focusPolicy() == Qt::NoFocus || rich || text().contains(QLatin1Char('&'))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int indentBy = indent();
    if (indentBy < 0 && frameWidth()) indentBy = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentBy > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indentBy);
        else if (align & Qt::AlignRight) r.setRight(r.right() - indentBy);
        else if (align & Qt::AlignTop) r.setTop(r.top() + indentBy);
        else if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indentBy);
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&p, r, int(align) | Qt::TextForceLeftToRight, option.palette, isEnabled(), text(),
                          foregroundRole());
}

}  // namespace hanhai::shell
