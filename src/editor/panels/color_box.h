#pragma once

#include <QColor>
#include <QFrame>

// A box showing one colour of the skin; a click (or Space) asks its owner to
// choose another.  It takes the keyboard focus like a button, so an area
// can be highlighted while it is being edited.
class ColorBox : public QFrame {
    Q_OBJECT

public:
    explicit ColorBox(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& c);
    // A colour value as skins hold it: red in the low byte, then green, then
    // blue.
    void setColorLong(int value);

    QSize sizeHint() const override { return QSize(36, 20); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor color_ = Qt::black;
};
