#include "shell/ui/hover.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "shell/ui/click_label.h"

namespace hanhai::shell {

void setTextColour(QWidget *w, const QColor &colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

HoverScheme::HoverScheme(QWidget *window) : QObject(window), window_(window) {
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void HoverScheme::add(ClickLabel *label, const QColor &rest, const QColor &hot) { addLink(label, rest, hot, true); }

void HoverScheme::addFocusOnly(ClickLabel *label, const QColor &rest, const QColor &hot) {
    addLink(label, rest, hot, false);
}

void HoverScheme::addLink(ClickLabel *label, const QColor &rest, const QColor &hot, bool byMouse) {
    const std::size_t index = links_.size();
    links_.push_back({label, rest, hot, byMouse});
    if (byMouse) {
        connect(label, &ClickLabel::hovered, this, [this, index] {
            links_[index].mouseOver = true;
            show(links_[index]);
        });
    }
    label->installEventFilter(this);
}

void HoverScheme::shieldOtherChildren() {
    for (QWidget *child : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        bool isLink = false;
        for (const Link &l : links_) isLink = isLink || l.label == child;
        if (!isLink) child->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void HoverScheme::show(const Link &link) {
    const bool highlighted = link.mouseOver || link.focused;
    QFont f = link.label->font();
    f.setBold(highlighted);
    link.label->setFont(f);
    setTextColour(link.label, highlighted && link.hot.isValid() ? link.hot : link.rest);
}

void HoverScheme::rest() {
    for (Link &l : links_) {
        if (!l.byMouse) continue;
        l.mouseOver = false;
        show(l);
    }
}

bool HoverScheme::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        if (event->type() == QEvent::MouseMove) rest();
        return false;
    }
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    for (Link &l : links_) {
        if (l.label != watched) continue;
        if (event->type() == QEvent::FocusIn) {
            l.focused = true;
        } else {
            // A window that goes to the background keeps its focused link, and shows it.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            l.focused = false;
        }
    }
    // The keyboard moving among the links passes over them as the mouse would: every link the
    // mouse has not lit takes its resting look, so that a link drawn bold by design (the exit)
    // does not pass for the chosen one.
    for (const Link &l : links_) show(l);
    return false;
}

}  // namespace hanhai::shell
