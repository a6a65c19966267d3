#include "art_canvas.h"
#include "art_pictures.h"

#include <QPainter>

namespace art {

QImage mailIcon() {
    QImage img = newIcon(16, 16);
    QPainter p(&img);
    p.setPen(QColor(90, 70, 30));
    p.setBrush(QColor(250, 235, 190));
    p.drawRect(1, 3, 13, 9);
    p.drawLine(1, 3, 8, 9);
    p.drawLine(14, 3, 8, 9);
    return img;
}

std::vector<QImage> launcherIcons() {
    std::vector<QImage> icons;
    for (int i = 0; i < 13; ++i) {
        QImage img = newIcon(16, 16);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(i * 27, 190, 220));
        p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
        icons.push_back(img);
    }
    return icons;
}

} // namespace art
