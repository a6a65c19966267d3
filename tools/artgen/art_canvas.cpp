#include "art_canvas.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>

namespace art {

void stamp(QImage& image, int x, int y, const QStringList& rows, const Palette& palette) {
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QChar ch = rows[r][c];
            if (ch == QLatin1Char(' ') || ch == QLatin1Char('.'))
                continue;
            const auto it = palette.find(ch);
            if (it == palette.end()) {
                std::fprintf(stderr, "artgen: no colour for '%c'\n", ch.toLatin1());
                continue;
            }
            if (image.rect().contains(x + c, y + r))
                image.setPixelColor(x + c, y + r, *it);
        }
}

QImage newStrip(int count, int w, int h) {
    QImage img(count * w, h, QImage::Format_RGB32);
    img.fill(kStripBack);
    return img;
}

QImage newIcon(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage flattenOntoStrip(const QImage& image) {
    QImage in = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const QRgb p = in.pixel(x, y);
            out.setPixel(x, y, qAlpha(p) >= 128 ? (p | 0xFF000000u) : kStripBack.rgb());
        }
    return out;
}

QImage greyed(const QImage& image, const QColor& keep) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            if ((p & 0xFFFFFFu) == (keep.rgb() & 0xFFFFFFu))
                continue;
            const int g = qGray(p);
            const int v = 96 + g * 130 / 255;
            out.setPixel(x, y, qRgb(v, v, v));
        }
    return out;
}

bool savePng(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace art
