// Where two pictures of a view differ: the places, and how they are shown.
#include "check/frame_difference.h"
#include "check/picture_content.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

QImage blank() {
    QImage picture(240, 320, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    return picture;
}

QImage withSquares(std::initializer_list<QRect> squares) {
    QImage picture = blank();
    // QRect's right() and bottom() are the last pixels inside, hence the <=. A QRect(10, 10, 5, 5)
    // fills 10 to 14 both ways, 25 pixels.
    for (const QRect& r : squares)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                picture.setPixel(x, y, qRgb(255, 255, 0));
    return picture;
}

} // namespace

TEST(FrameDifference, PixelsAFewApartAreOnePlace) {
    // In the third row the squares cover columns 10 to 14 and 18 to 22. The three columns between
    // are few enough to join them, so the place runs from 10 to 22, 13 wide.
    const struct {
        std::initializer_list<QRect> squares;
        std::vector<QRect> places;
    } cases[] = {
        {{}, {}},
        {{QRect(10, 10, 5, 5)}, {QRect(10, 10, 5, 5)}},
        // Two squares 3 pixels apart: one place; 60 apart: two.
        {{QRect(10, 10, 5, 5), QRect(18, 10, 5, 5)}, {QRect(10, 10, 13, 5)}},
        {{QRect(10, 10, 5, 5), QRect(75, 100, 5, 5)}, {QRect(10, 10, 5, 5), QRect(75, 100, 5, 5)}},
    };
    for (const auto& c : cases) {
        const FrameDifference d = differenceOf(blank(), withSquares(c.squares));
        EXPECT_EQ(d.places, c.places);
        int pixels = 0;
        for (const QRect& r : c.squares)
            pixels += r.width() * r.height();
        // The count is of pixels that differ and not of the places' area: the joined squares give
        // 50, though their place covers 13 * 5 = 65.
        EXPECT_EQ(d.changedPixels, pixels);
    }
}

TEST(FrameDifference, ChangedPixelsRedPlacesOutlinedTheRestFaded) {
    const FrameDifference d = differenceOf(blank(), withSquares({QRect(100, 100, 10, 10)}));
    ASSERT_EQ(d.marked.size(), QSize(240, 320));
    // Red, lighter for B's light yellow than the black of a pixel B lacks.
    EXPECT_TRUE(marksChange(d.marked.pixel(105, 105)));
    EXPECT_FALSE(marksChange(d.marked.pixel(5, 5)));
    // The second picture is 20 rows shorter, so row 310 exists only in the first. It must still be
    // in the marked picture and count as changed.
    const FrameDifference smaller = differenceOf(blank(), blank().copy(0, 0, 240, 300));
    EXPECT_TRUE(marksChange(smaller.marked.pixel(5, 310)));
    EXPECT_LT(qGreen(smaller.marked.pixel(5, 310)), qGreen(d.marked.pixel(105, 105)));
    // The outline stands two pixels off the place, leaving one free.
    EXPECT_EQ(d.marked.pixel(98, 105), kPlaceOutline);
    // The square covers 100 to 109, so the outline runs at 98 and at 111. Column 99, read below,
    // is the free one between.
    EXPECT_EQ(d.marked.pixel(111, 105), kPlaceOutline);
    EXPECT_EQ(d.marked.pixel(105, 98), kPlaceOutline);
    EXPECT_EQ(d.marked.pixel(105, 111), kPlaceOutline);
    const QRgb away = d.marked.pixel(99, 105);
    EXPECT_EQ(away, d.marked.pixel(5, 5));
    EXPECT_EQ(qRed(away), qBlue(away)) << "grey";
    // Qt's grey value of the blue, (0 * 11 + 0 * 16 + 200 * 5) / 32, is 31, and the faded pixel
    // must be above it.
    EXPECT_GT(qGray(away), qGray(qRgb(0, 0, 200))) << "lighter than B";
}

TEST(PictureContent, ThePixelsCountNotTheFile) {
    testsupport::TempFolder dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(dir.file("a.bmp"), "BMP"));
    ASSERT_TRUE(picture.save(dir.file("a.png"), "PNG"));
    // One step of blue in a single pixel, the smallest change there is, must already make the
    // contents unequal.
    picture.setPixel(3, 3, qRgb(10, 20, 31));
    ASSERT_TRUE(picture.save(dir.file("b.bmp"), "BMP"));
    testsupport::writeBytes(dir.file("c.bmp"), "BM, and no more");

    using State = PictureContent::Content::State;
    const PictureContent::Content a = PictureContent::of(dir.file("a.bmp"));
    EXPECT_EQ(a.state, State::Read);
    EXPECT_EQ(a.size(), QSize(40, 30));
    // BMP and PNG both keep these pixels exactly, so the two files must compare equal although
    // their bytes differ.
    EXPECT_EQ(PictureContent::of(dir.file("a.png")), a);
    EXPECT_NE(PictureContent::of(dir.file("b.bmp")), a);
    EXPECT_EQ(PictureContent::of(dir.file("c.bmp")).state, State::Unreadable);
    // An empty name counts as no picture at all, apart from a file that is there but cannot be
    // read.
    EXPECT_EQ(PictureContent::of(QString()).state, State::Missing);
}
