// render's PNG files are written by its own encoder: every picture it is
// given reads back with the same pixels, and the files stay small.
#include "cli/png_bytes.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace {

QImage readBack(const QByteArray& bytes) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(bytes, "PNG"));
    return image;
}

} // namespace

TEST(PngBytes, EveryPictureReadsBackWithItsPixels) {
    struct Case {
        const char* name;
        QImage picture;
    };
    QImage noisy(241, 17, QImage::Format_RGB32); // an odd width: rows not a multiple of 4
    QRandomGenerator random(5);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, random.generate() | 0xFF000000u);
    QImage shaped(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < shaped.height(); ++y)
        for (int x = 0; x < shaped.width(); ++x)
            shaped.setPixel(x, y, qRgba(x * 8, y * 12, 200, (x + y) * 5));
    QImage one(1, 1, QImage::Format_RGB888);
    one.fill(QColor(1, 2, 3));
    const Case cases[] = {{"opaque", noisy}, {"see-through", shaped}, {"one pixel", one}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage back = readBack(pngBytes(c.picture));
        ASSERT_EQ(back.size(), c.picture.size());
        EXPECT_EQ(back.hasAlphaChannel(), c.picture.hasAlphaChannel());
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32),
                  c.picture.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(pngBytes(QImage()).isEmpty());
}

TEST(PngBytes, AFlatPictureStaysSmall) {
    QImage flat(240, 320, QImage::Format_RGB32);
    flat.fill(QColor(20, 40, 60));
    EXPECT_LT(pngBytes(flat).size(), 2000);
}
