/*
 * Computes a picture pixel by pixel from its index and size; the index seeds the noise and shifts
 * the colours, so equal arguments give equal pixels.
 */
#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <QtGlobal>

// Pictures like a skin's: a gradient, a few flat panels, and a little noise,
// so deflate has work to do.
inline QImage skinPicture(int index, int width = 240, int height = 269) {
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(static_cast<quint32>(index));
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // At the default height, rows 40 to 79 and 160 to 199 hold panels; a picture 24 high
            // has none.
            const bool panel = (y / 40) % 3 == 1 && x > 12 && x < 228;
            const int jitter = panel ? 0 : static_cast<int>(random.bounded(9)) - 4;
            const int r = panel ? 40 + index : (x * 255 / (width - 1) + jitter);
            const int g = panel ? 60 : (y * 255 / (height - 1) + jitter);
            const int b = panel ? 120 : ((x + y + index * 10) % 256 + jitter);
            // Noise can carry a value to -4 or 259, which the cast would wrap without the clamp.
            line[3 * x] = static_cast<uchar>(qBound(0, r, 255));
            line[3 * x + 1] = static_cast<uchar>(qBound(0, g, 255));
            line[3 * x + 2] = static_cast<uchar>(qBound(0, b, 255));
        }
    }
    return image;
}
