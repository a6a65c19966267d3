/*
 * Paints a framed swatch of one stored colour and turns a left click, Space, Return or Enter into
 * clicked(); picking another colour is left to whoever listens.
 */
#include "editor/panels/color_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ColorBox::ColorBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(28, 18);
}

void ColorBox::setColor(const QColor& c) {
    color_ = c;
    update();
}

void ColorBox::setColorLong(int value) {
    // Each mask keeps one byte: 0x00FF8000 gives red 0, green 128 and blue 255, and bits above the
    // lowest 24 are dropped.
    setColor(QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
}

void ColorBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    // A disabled box is filled with the window's colour, while color_ keeps its value for when the
    // box is enabled again.
    p.fillRect(contentsRect(), isEnabled() ? color_ : palette().color(QPalette::Window));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = color_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void ColorBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        emit clicked();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void ColorBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit clicked();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
