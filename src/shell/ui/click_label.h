// A label that acts as a link: it reports clicks and mouse movement over it. A link given the
// keyboard focus (a focus policy) opens with Enter or Space as a click opens it.
#pragma once

#include <QLabel>

namespace hanhai::shell {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    void click() { emit clicked(); }  // what a click does

signals:
    void clicked();
    void hovered();  // the mouse moved over the label

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;  // one click, not two
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool pressed_ = false;
};

}  // namespace hanhai::shell
