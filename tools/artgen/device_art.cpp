#include "art_canvas.h"
#include "art_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kTitleHeight = 26;
constexpr int kCommandBarHeight = 25;

void drawStartFlag(QPainter& p, int x, int y) {
    // Four panes of a waving flag.
    const QColor panes[4] = {QColor(235, 70, 40), QColor(90, 200, 60), QColor(40, 130, 240),
                             QColor(250, 210, 40)};
    p.fillRect(x, y, 6, 6, panes[0]);
    p.fillRect(x + 7, y + 1, 6, 6, panes[1]);
    p.fillRect(x, y + 7, 6, 6, panes[2]);
    p.fillRect(x + 7, y + 8, 6, 6, panes[3]);
}

void drawTitleBar(QPainter& p) {
    QLinearGradient g(0, 0, 0, kTitleHeight);
    g.setColorAt(0, QColor(30, 60, 150));
    g.setColorAt(1, QColor(10, 30, 100));
    p.fillRect(0, 0, kWidth, kTitleHeight, g);
    drawStartFlag(p, 5, 6);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(26, 0, 160, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Glanceway Preview"));
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(kWidth - 50, 0, 44, kTitleHeight), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("10:30"));
}

void drawCommandBar(QPainter& p) {
    const int top = kHeight - kCommandBarHeight;
    p.fillRect(0, top, kWidth, kCommandBarHeight, QColor(212, 208, 200));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, top, kWidth - 1, top);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(6, top, 40, kCommandBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("New"));
    p.fillRect(kWidth - 44, top + 6, 14, 12, QColor(60, 60, 60));
    p.fillRect(kWidth - 22, top + 6, 16, 12, QColor(60, 60, 60));
}

} // namespace

QImage deviceFrame() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawTitleBar(p);
    drawCommandBar(p);
    return img;
}

} // namespace art
