// The example skin "Aurora": northern lights in five moods, and its own
// toolbar and POOM strips.
#include "art_canvas.h"
#include "art_pictures.h"
#include "glyphs.h"

#include <algorithm>
#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace art {

namespace {

constexpr int kW = 240;
constexpr int kH = 269;
// Where a skin's lists usually stand; kept calm so text stays readable.
const QRectF kDataArea(5, 45, 230, 220);

QImage canvas() {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void sky(QPainter& p, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(0, 0, 0, kH);
    for (const auto& [at, c] : stops)
        g.setColorAt(at, c);
    p.fillRect(0, 0, kW, kH, g);
}

// A curtain of light: a wavy band drawn as thin vertical strokes that fade
// out upwards and downwards, with a little shimmer from stroke to stroke.
void curtain(QPainter& p, double base, double amplitude, double wave, double phase, double height,
             const QColor& color, int alpha, quint32 seed) {
    QRandomGenerator rng(seed);
    for (int x = 0; x < kW; ++x) {
        const double y = base + amplitude * std::sin(x * wave + phase) +
                         amplitude * 0.35 * std::sin(x * wave * 2.7 + phase * 1.3);
        const double shimmer = 0.6 + 0.4 * std::sin(x * 0.9 + phase) * rng.generateDouble();
        QLinearGradient g(0, y - height, 0, y + 6);
        QColor top = color, mid = color, low = color.lighter(130);
        top.setAlpha(0);
        mid.setAlpha(int(alpha * shimmer));
        low.setAlpha(0);
        g.setColorAt(0, top);
        g.setColorAt(0.8, mid);
        g.setColorAt(1, low);
        p.fillRect(QRectF(x, y - height, 1, height + 6), g);
    }
}

void ridge(QPainter& p, double base, double rough, const QColor& color, quint32 seed) {
    QRandomGenerator rng(seed);
    QPainterPath path;
    path.moveTo(0, kH);
    double y = base;
    for (int x = 0; x <= kW; x += 8) {
        y = std::clamp(y + (rng.generateDouble() - 0.5) * rough, base - rough, base + rough);
        path.lineTo(x, y);
    }
    path.lineTo(kW, kH);
    path.closeSubpath();
    p.fillPath(path, color);
}

void stars(QPainter& p, int count, double maxY, quint32 seed) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = rng.bounded(kW), y = rng.bounded(int(maxY));
        const int a = 90 + rng.bounded(165);
        p.fillRect(x, y, 1, 1, QColor(255, 255, 240, a));
        if (a > 235) { // a few bright ones with a small cross
            p.fillRect(x - 1, y, 3, 1, QColor(255, 255, 240, 90));
            p.fillRect(x, y - 1, 1, 3, QColor(255, 255, 240, 90));
        }
    }
}

void veil(QPainter& p, const QColor& color) {
    QPainterPath r;
    r.addRoundedRect(kDataArea, 6, 6);
    p.fillPath(r, color);
}

void pines(QPainter& p, double base, const QColor& color, quint32 seed) {
    QRandomGenerator rng(seed);
    for (int x = -4; x < kW + 4; x += 5 + rng.bounded(9)) {
        const double h = 10 + rng.bounded(22);
        QPainterPath tree;
        tree.moveTo(x, base - h);
        tree.lineTo(x + h * 0.28, base);
        tree.lineTo(x - h * 0.28, base);
        tree.closeSubpath();
        p.fillPath(tree, color);
    }
    p.fillRect(QRectF(0, base, kW, kH - base), color);
}

} // namespace

QImage auroraAgenda() {
    // Northern lights over snow: pale below the top band, so dark text reads
    // everywhere in the lists.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark band at the top, where the toolbar and the light captions sit.
    sky(p, {{0, QColor(8, 40, 62)},
            {0.13, QColor(20, 80, 100)},
            {0.19, QColor(205, 236, 240)},
            {0.4, QColor(236, 248, 250)},
            {1, QColor(250, 252, 255)}});
    curtain(p, 34, 6, 0.035, 0.4, 30, QColor(80, 240, 170), 150, 11);
    curtain(p, 26, 5, 0.05, 2.1, 22, QColor(90, 190, 255), 100, 12);
    ridge(p, 232, 14, QColor(214, 226, 240), 13);
    ridge(p, 248, 10, QColor(232, 240, 250), 14);
    veil(p, QColor(255, 255, 255, 90));
    return img;
}

QImage launchGrid() {
    // Deep teal night with a grid of soft tiles for the program list.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(6, 46, 64)}, {0.5, QColor(4, 30, 46)}, {1, QColor(2, 18, 30)}});
    curtain(p, 30, 8, 0.04, 1.0, 34, QColor(60, 230, 160), 110, 21);
    stars(p, 40, 60, 22);
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 11; ++row) {
            const QRectF tile(6 + col * 115, 44 + row * 20, 113, 18);
            QPainterPath t;
            t.addRoundedRect(tile, 4, 4);
            p.fillPath(t, QColor(120, 220, 210, 22 + (row % 2) * 8));
            p.setPen(QPen(QColor(120, 240, 200, 45), 1));
            p.drawPath(t);
        }
    return img;
}

QImage sharedDawn() {
    // Dawn: plum sky turning peach, a low sun behind violet hills; dark text
    // below the top band.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(64, 28, 78)},
            {0.13, QColor(150, 70, 112)},
            {0.19, QColor(250, 208, 192)},
            {0.55, QColor(255, 238, 222)},
            {1, QColor(255, 222, 190)}});
    QRadialGradient sun(QPointF(170, 250), 90);
    sun.setColorAt(0, QColor(255, 200, 120, 200));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(0, 0, kW, kH, sun);
    curtain(p, 32, 6, 0.03, 3.0, 28, QColor(255, 140, 190), 110, 31);
    ridge(p, 244, 12, QColor(196, 160, 196), 32);
    ridge(p, 256, 8, QColor(170, 130, 175), 33);
    veil(p, QColor(255, 255, 255, 70));
    return img;
}

QImage sharedDusk() {
    // Dusk: violet sky over an orange horizon; light text.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(34, 18, 74)},
            {0.6, QColor(96, 40, 112)},
            {0.86, QColor(196, 88, 96)},
            {1, QColor(240, 150, 80)}});
    stars(p, 50, 120, 41);
    curtain(p, 40, 10, 0.03, 0.7, 44, QColor(90, 220, 170), 90, 42);
    ridge(p, 250, 10, QColor(40, 16, 50), 43);
    veil(p, QColor(20, 8, 40, 60));
    return img;
}

QImage sharedNight() {
    // Night: bright green curtains over a pine forest; light text.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(4, 10, 34)}, {0.7, QColor(8, 26, 54)}, {1, QColor(14, 40, 64)}});
    stars(p, 120, 240, 51);
    curtain(p, 70, 16, 0.028, 0.2, 60, QColor(70, 255, 150), 150, 52);
    curtain(p, 50, 10, 0.045, 1.9, 40, QColor(120, 120, 255), 70, 53);
    QRadialGradient moon(QPointF(200, 22), 10);
    moon.setColorAt(0, QColor(255, 252, 230));
    moon.setColorAt(0.7, QColor(250, 245, 215));
    moon.setColorAt(1, QColor(250, 245, 215, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(QPointF(200, 22), 10, 10);
    pines(p, 258, QColor(2, 10, 18), 54);
    veil(p, QColor(0, 0, 20, 50));
    return img;
}

// The example's second version, Aurora Dusk.

QImage duskAgenda() {
    // The Agenda view at dusk: a violet sky going down to a warm horizon
    // under fading curtains, dark all over so that light text reads.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(22, 10, 48)},
            {0.16, QColor(44, 22, 78)},
            {0.55, QColor(70, 30, 92)},
            {0.85, QColor(120, 46, 86)},
            {1, QColor(176, 80, 70)}});
    stars(p, 40, 90, 61);
    curtain(p, 36, 7, 0.033, 1.2, 32, QColor(120, 220, 190), 90, 62);
    curtain(p, 28, 5, 0.05, 2.6, 22, QColor(230, 120, 200), 70, 63);
    ridge(p, 236, 14, QColor(52, 22, 56), 64);
    ridge(p, 250, 10, QColor(30, 12, 36), 65);
    veil(p, QColor(16, 6, 34, 70));
    return img;
}

QImage sharedEmber() {
    // Embers: the last red of the day under a dark sky; light text.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, {{0, QColor(20, 8, 22)},
            {0.6, QColor(64, 20, 34)},
            {0.88, QColor(150, 52, 40)},
            {1, QColor(214, 104, 48)}});
    stars(p, 30, 100, 71);
    curtain(p, 44, 9, 0.03, 2.2, 40, QColor(255, 150, 90), 70, 72);
    ridge(p, 252, 9, QColor(26, 8, 14), 73);
    veil(p, QColor(10, 4, 16, 60));
    return img;
}

namespace {

Palette auroraPalette() {
    Palette p = glyphs::basePalette();
    p[QLatin1Char('K')] = QColor(8, 52, 64);
    p[QLatin1Char('N')] = QColor(8, 70, 84);
    p[QLatin1Char('B')] = QColor(0, 150, 160);
    p[QLatin1Char('b')] = QColor(130, 235, 215);
    p[QLatin1Char('R')] = QColor(220, 40, 140);
    p[QLatin1Char('r')] = QColor(130, 0, 80);
    p[QLatin1Char('O')] = QColor(255, 120, 200);
    p[QLatin1Char('W')] = QColor(240, 255, 252);
    p[QLatin1Char('P')] = QColor(220, 250, 240);
    p[QLatin1Char('p')] = QColor(8, 90, 90);
    p[QLatin1Char('d')] = QColor(40, 140, 140);
    return p;
}

// The pill behind the current view's button.
void pill(QImage& img, int x) {
    QImage layer(22, 16, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        QLinearGradient g(0, 0, 0, 16);
        g.setColorAt(0, QColor(150, 255, 210));
        g.setColorAt(1, QColor(0, 150, 150));
        QPainterPath r;
        r.addRoundedRect(QRectF(1, 0, 20, 16), 5, 5);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(r, g);
    }
    const QImage flat = flattenOntoStrip(layer);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 22; ++i)
            if (flat.pixel(i, j) != kStripBack.rgb())
                img.setPixel(x + i, j, flat.pixel(i, j));
}

} // namespace

QImage auroraToolbar() {
    QImage strip = newStrip(10, 22, 16);
    const Palette pal = auroraPalette();
    for (int v = 0; v < 5; ++v) {
        pill(strip, v * 22);
        toolbarPicture(strip, v, v * 22, pal);
    }
    // The other views' buttons: the same pictures, faded to ice blue.
    QImage other = newStrip(5, 22, 16);
    for (int v = 0; v < 5; ++v)
        toolbarPicture(other, v, v * 22, pal);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 110; ++x) {
            const QRgb c = other.pixel(x, y);
            if (c == kStripBack.rgb())
                continue;
            const int g = qGray(c);
            strip.setPixel(110 + x, y,
                           qRgb(60 + g * 120 / 255, 110 + g * 130 / 255, 130 + g * 125 / 255));
        }
    return strip;
}

QImage auroraPoom() {
    return poomStrip(auroraPalette(), QColor(0, 170, 150));
}

} // namespace art
