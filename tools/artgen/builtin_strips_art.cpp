#include "art_canvas.h"
#include "art_pictures.h"

#include <QPainter>

namespace art {

namespace {

QImage cellsOf(int count, int w, int h, const QColor& base, bool greyHalf) {
    QImage strip = newStrip(count, w, h);
    QPainter p(&strip);
    for (int i = 0; i < count; ++i) {
        QColor c = QColor::fromHsv((i * 37) % 360, 200, 200);
        if (greyHalf && i >= count / 2)
            c = QColor(150, 150, 150);
        p.fillRect(i * w + 2, 2, w - 4, h - 4, i == 0 ? base : c);
    }
    return strip;
}

} // namespace

QImage toolbarStrip() {
    return cellsOf(10, 22, 16, QColor(40, 90, 200), true);
}
QImage secondBarStrip() {
    return cellsOf(10, 16, 16, QColor(0, 0, 160), false);
}
QImage pageSelectStrip() {
    return cellsOf(17, 11, 11, QColor(0, 0, 200), false);
}
QImage poomStrip() {
    QImage s = cellsOf(12, 11, 11, QColor(0, 0, 0), false);
    // cell 0 is empty
    QPainter p(&s);
    p.fillRect(0, 0, 11, 11, kStripBack);
    return s;
}

} // namespace art
