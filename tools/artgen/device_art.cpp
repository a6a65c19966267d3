/*
 * Draws a mock device screen of 240 by 320 pixels: a title bar, a white middle and a command bar.
 * Two kinds of drawing share one image: QPainter does the gradient, text and lines, then stamp
 * sets the small icons directly. The painter must be finished before the stamping starts, so the
 * order of calls in deviceFrame matters.
 */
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

// clang-format off
const QStringList kStartFlag{
    "ww............",
    "wwOOO.........",
    "wwOOOOOO......",
    "wwOYYOOOOOO...",
    "wwOYYYYOOOOOOO",
    "wwOYYYYYOOOOO.",
    "wwOYYYOOOOO...",
    "wwOYOOOOO.....",
    "wwOOOO........",
    "wwO...........",
    "ww............",
    "ww............",
    "ww............",
    "ww............",
};
// clang-format on

// A pennant on a pole, the device's start button.
void drawStartFlag(QImage& img, int x, int y) {
    // The grid has its own palette, in which 'w' is the pole, 'O' the cloth and 'Y' its bright
    // patch.
    const Palette pal{{QLatin1Char('w'), QColor(230, 235, 245)},
                      {QLatin1Char('O'), QColor(255, 140, 20)},
                      {QLatin1Char('Y'), QColor(255, 215, 70)}};
    stamp(img, x, y, kStartFlag, pal);
}

void drawTitleBar(QPainter& p) {
    QLinearGradient g(0, 0, 0, kTitleHeight);
    g.setColorAt(0, QColor(30, 60, 150));
    g.setColorAt(1, QColor(10, 30, 100));
    p.fillRect(0, 0, kWidth, kTitleHeight, g);
    // The light top line lies over the gradient, so it has to come after the fill.
    p.fillRect(0, 0, kWidth, 1, QColor(80, 110, 200));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text starts at 26, six pixels clear of the flag, which fills columns 6 to 19. It ends
    // before 190, where the clock's box begins.
    p.drawText(QRect(26, 0, 160, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Glanceway Preview"));
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(kWidth - 50, 0, 44, kTitleHeight), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("10:30"));
}

// Ends the painter, so that the tray icons can be set pixel by pixel.
void drawCommandBar(QPainter& p) {
    // The bar covers rows 295 to 319.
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
    // A small triangle after "New" marks its menu.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The tip is at row 306 and the base at row 310, so the triangle points up, away from the
    // screen's lower edge.
    const QPointF tri[3] = {QPointF(36, top + 15), QPointF(42, top + 15), QPointF(39, top + 11)};
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolygon(tri, 3);
    p.end();
}

// clang-format off
const QStringList kSignal{
    "........KK",
    "........KK",
    ".....KK.KK",
    ".....KK.KK",
    "..KK.KK.KK",
    "..KK.KK.KK",
    "KKKK.KK.KK",
    "KKKK.KK.KK",
};
const QStringList kKeyboard{
    "KKKKKKKKKKKKKKK",
    "KwwwwwwwwwwwwwK",
    "KwdwdwdwdwdwdwK",
    "KwwwwwwwwwwwwwK",
    "KwwdwdwdwdwdwwK",
    "KwwwwwwwwwwwwwK",
    "KwwwdddddddwwwK",
    "KwwwwwwwwwwwwwK",
    "KKKKKKKKKKKKKKK",
};
// clang-format on

void drawTrayIcons(QImage& img) {
    const Palette pal{{QLatin1Char('K'), QColor(30, 30, 30)},
                      {QLatin1Char('w'), QColor(250, 250, 250)},
                      {QLatin1Char('d'), QColor(90, 90, 90)}};
    const int top = kHeight - kCommandBarHeight;
    // The ten columns from 198 end at 207, and the keyboard's fifteen run from 218 to 232, so the
    // icons stay apart.
    stamp(img, kWidth - 42, top + 8, kSignal, pal);
    stamp(img, kWidth - 22, top + 8, kKeyboard, pal);
}

} // namespace

QImage deviceFrame() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawTitleBar(p);
    // This has to be the last use of p, because the painter is no longer active when it returns.
    drawCommandBar(p);
    drawTrayIcons(img);
    // Fourteen rows from row 6 leave six free rows above and below in the 26-row title bar.
    drawStartFlag(img, 6, 6);
    return img;
}

} // namespace art
