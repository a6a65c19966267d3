/*
 * Builds small pictures from rows of characters and prepares them for use as strips with one
 * transparent colour, kStripBack. Strips are opaque RGB32 and mark transparency by that exact
 * colour, while icons are ARGB32 with real alpha; flattenOntoStrip turns the second kind into the
 * first. The contact sheet accepts both, and savePng writes a result to disk.
 */
#include "art_canvas.h"

#include <algorithm>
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
            // Characters that fall outside the picture are dropped, so a stamp may overlap an
            // edge.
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
            // Alpha is cut at 128 with no blending: 127 becomes the strip colour, while 128 keeps
            // its red, green and blue and becomes opaque.
            out.setPixel(x, y, qAlpha(p) >= 128 ? (p | 0xFF000000u) : kStripBack.rgb());
        }
    return out;
}

QImage greyed(const QImage& image, const QColor& keep) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            // Pixels of exactly the kept colour stay untouched, so passing the strip colour keeps
            // the transparent areas transparent.
            if ((p & 0xFFFFFFu) == (keep.rgb() & 0xFFFFFFu))
                continue;
            const int g = qGray(p);
            // Maps grey 0..255 onto 96..226: black becomes 96, 128 becomes 96 + 65 = 161, and
            // white 226.
            const int v = 96 + g * 130 / 255;
            out.setPixel(x, y, qRgb(v, v, v));
        }
    return out;
}

QImage contactSheet(const std::vector<QImage>& pictures, int scale) {
    int width = 0, height = 0;
    for (const QImage& p : pictures) {
        // Two copies side by side with a gap of 4 source pixels: a 16 x 16 icon at scale 5 needs
        // (32 + 4) * 5 = 180 by (16 + 2) * 5 = 90.
        width = std::max(width, (2 * p.width() + 4) * scale);
        height += (p.height() + 2) * scale;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    int y = 0;
    for (const QImage& pic : pictures) {
        const QImage p = pic.convertToFormat(QImage::Format_ARGB32);
        for (int j = 0; j < p.height(); ++j)
            for (int i = 0; i < p.width(); ++i) {
                const QRgb c = p.pixel(i, j);
                const bool clear = qAlpha(c) < 128 || (c | 0xFF000000u) == kStripBack.rgb();
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        sheet.setPixel(i * scale + dx, y + j * scale + dy,
                                       qAlpha(c) < 128 ? kStripBack.rgb() : (c | 0xFF000000u));
                        sheet.setPixel((p.width() + 4 + i) * scale + dx, y + j * scale + dy,
                                       clear ? 0xFFFFFFFFu : (c | 0xFF000000u));
                    }
            }
        y += (p.height() + 2) * scale;
    }
    return sheet;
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
