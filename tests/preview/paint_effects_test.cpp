/*
 * Checks PaintEffects pixel by pixel on images small enough to work out by hand. Most tests fill a
 * destination with green, a colour the sources do not contain, paint one block and then compare
 * every pixel, so both missing and stray paint show. The clipping and format tests take their
 * expected picture from expectedTransparent, a slow reference that tests each bound separately.
 * The picture tests at the end hold the StdPicture calls against the image calls and against the
 * rules for icons and missing pictures. Two colour orders meet here: QRgb for pixels, and
 * ColorRef, with red in the low byte, for arguments.
 */
#include "preview/paint_effects.h"

#include <climits>
#include <gtest/gtest.h>
#include <QPalette>
#include <vector>

namespace {

using CR = PaintEffects::ColorRef;

// All the constants carry full alpha, as pixel() returns it for opaque pixels, so equality can be
// tested on the whole value. kPurple is the pixel form of PaintEffects::kStripTransparent, the
// mask used in most tests.
constexpr QRgb kPurple = 0xFF800080u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kGreen = 0xFF00FF00u;

// QImage::fill with a number writes a raw pixel value, not a colour. That suits the 24 and 32 bit
// formats used here with opaque colours; in an indexed or one bit image the number would be taken
// as an index.
QImage filled(int w, int h, QRgb c, QImage::Format f = QImage::Format_RGB32) {
    QImage img(w, h, f);
    img.fill(c);
    return img;
}

// A source whose every pixel has its own colour, with the mask colour on a
// diagonal, so a wrong offset or a wrong mask test shows.
QImage patterned(int w, int h) {
    // Blue is 200 off the diagonal and 128 in the mask colour, so no other pixel is masked by
    // chance. Red stays within a byte up to x = 35 and green up to y = 26, which limits the size
    // of a useful pattern.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x == y ? kPurple : qRgb(10 + x * 7, 20 + y * 9, 200));
    return img;
}

// Three colours that differ in every channel, so a result tells which palette role it came from.
// QPalette::All sets them for each colour group, whichever one is read.
QPalette testPalette() {
    QPalette pal;
    pal.setColor(QPalette::All, QPalette::Button, QColor(11, 22, 33));
    pal.setColor(QPalette::All, QPalette::Light, QColor(250, 240, 230));
    pal.setColor(QPalette::All, QPalette::Dark, QColor(70, 60, 50));
    return pal;
}

// The destination a correct transparent paint gives, pixel by pixel with
// every bound checked.
QImage expectedTransparent(const QImage& dest, int xd, int yd, int w, int h, const QImage& src,
                           int xs, int ys, QRgb mask) {
    QImage out = dest.copy();
    // The loop walks the destination and not the block, so a block INT_MAX wide costs no more than
    // a small one.
    for (int dy = 0; dy < dest.height(); ++dy)
        for (int dx = 0; dx < dest.width(); ++dx) {
            // The offsets are widened to 64 bits before the subtraction, since the extreme cases
            // would overflow an int. With xd = -3 and yd = -2, destination pixel (0, 0) lies at
            // (3, 2) in the block and, with xs and ys zero, takes source pixel (3, 2).
            const long long bx = dx - (long long)xd, by = dy - (long long)yd;
            const long long sx = xs + bx, sy = ys + by;
            if (bx < 0 || by < 0 || bx >= w || by >= h || sx < 0 || sy < 0 || sx >= src.width() ||
                sy >= src.height())
                continue;
            // Narrowing to int loses nothing here, as both coordinates have just been found to lie
            // inside the source.
            const QRgb p = src.pixel(int(sx), int(sy));
            if (p != mask)
                out.setPixel(dx, dy, p);
        }
    return out;
}

TEST(PaintTransparentDC, LeavesOutExactlyTheMaskColour) {
    PaintEffects fx;
    QImage src(4, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, kPurple);
    src.setPixel(1, 0, qRgb(128, 0, 129)); // one step from the mask: painted
    src.setPixel(2, 0, qRgb(127, 0, 128));
    src.setPixel(3, 0, kBlack);
    QImage dest = filled(4, 1, kGreen);
    fx.PaintTransparentDC(dest, 0, 0, 4, 1, src, 0, 0, PaintEffects::kStripTransparent);
    EXPECT_EQ(dest.pixel(0, 0), kGreen);
    EXPECT_EQ(dest.pixel(1, 0), qRgb(128, 0, 129));
    EXPECT_EQ(dest.pixel(2, 0), qRgb(127, 0, 128));
    EXPECT_EQ(dest.pixel(3, 0), kBlack);
}

TEST(PaintTransparentDC, AllMaskBlockLeavesDestinationUnchanged) {
    PaintEffects fx;
    const QImage src = filled(8, 8, kPurple);
    QImage dest = patterned(8, 8);
    const QImage before = dest.copy();
    fx.PaintTransparentDC(dest, 0, 0, 8, 8, src, 0, 0, PaintEffects::kStripTransparent);
    EXPECT_EQ(dest, before);
}

TEST(PaintTransparentDC, SystemColourMaskIsComparedAfterTranslation) {
    PaintEffects fx(testPalette());
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(11, 22, 33)); // button face of the palette
    src.setPixel(1, 0, kPurple);
    QImage dest = filled(2, 1, kWhite);
    // The mask is given as a system colour index, which resolves to the palette's button colour.
    // Compared untranslated it would match no pixel, and the first one would be painted. Purple is
    // an ordinary colour in this call and is drawn.
    fx.PaintTransparentDC(dest, 0, 0, 2, 1, src, 0, 0, PaintEffects::SystemColor(15));
    EXPECT_EQ(dest.pixel(0, 0), kWhite);
    EXPECT_EQ(dest.pixel(1, 0), kPurple);
}

TEST(PaintTransparentDC, TranslatesColourValues) {
    PaintEffects fx(testPalette());
    EXPECT_EQ(fx.TranslateColor(PaintEffects::Rgb(1, 2, 3)), qRgb(1, 2, 3));
    EXPECT_EQ(fx.TranslateColor(0x00030201u), qRgb(1, 2, 3)); // red in the low byte
    EXPECT_EQ(fx.TranslateColor(PaintEffects::kButtonHighlight), qRgb(250, 240, 230));
    EXPECT_EQ(fx.TranslateColor(PaintEffects::kButtonShadow), qRgb(70, 60, 50));
    EXPECT_EQ(fx.TranslateColor(PaintEffects::SystemColor(25)), kBlack); // names no colour
    // An index far beyond the system colours gives black as well, so a bad index is neither an
    // error nor a read past a table.
    EXPECT_EQ(fx.TranslateColor(PaintEffects::SystemColor(200)), kBlack);
}

// One block to paint: (xd, yd) is its corner in the destination, w and h its size, and (xs, ys)
// the matching corner in the source. Corners may be negative and sizes zero or negative.
struct ClipCase {
    const char* name;
    int xd, yd, w, h, xs, ys;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same one as ClipCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

// Blocks reaching past every edge of both images, empty and absurd blocks.
const ClipCase kClipCases[] = {
    {"inside", 2, 3, 5, 4, 1, 1},
    {"past dest left and top", -3, -2, 6, 6, 0, 0},
    {"past dest right and bottom", 7, 6, 6, 6, 0, 0},
    {"past source left and top", 2, 2, 6, 6, -3, -4},
    {"past source right and bottom", 0, 0, 9, 9, 5, 6},
    {"wholly outside dest", 20, 0, 5, 5, 0, 0},
    {"wholly outside source", 0, 0, 5, 5, 0, 40},
    {"zero width", 0, 0, 0, 5, 0, 0},
    {"negative height", 0, 0, 5, -4, 0, 0},
    {"huge block", 0, 0, INT_MAX, INT_MAX, 0, 0},
    {"huge offsets", INT_MAX - 2, INT_MIN + 1, INT_MAX, INT_MAX, INT_MIN, INT_MAX},
    {"huge negative dest", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
};

// The fixture has no state of its own; it only ties the two tests below to the table, so that each
// runs once for every block.
class Clipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(Clipping, TransparentPaintTouchesOnlyTheOverlap) {
    const ClipCase& c = GetParam();
    PaintEffects fx;
    const QImage src = patterned(8, 8);
    // 10 by 9 against a source of 8 by 8: the sizes differ, so clipping against the wrong image or
    // swapping width and height shows up.
    QImage dest = filled(10, 9, kGreen);
    // Worked out before the paint call, because the reference needs the destination as it was.
    const QImage want = expectedTransparent(dest, c.xd, c.yd, c.w, c.h, src, c.xs, c.ys, kPurple);
    fx.PaintTransparentDC(dest, c.xd, c.yd, c.w, c.h, src, c.xs, c.ys,
                          PaintEffects::kStripTransparent);
    EXPECT_EQ(dest, want);
}

TEST_P(Clipping, DisabledPaintStaysInsideTheOverlap) {
    const ClipCase& c = GetParam();
    PaintEffects fx;
    const QImage src = filled(8, 8, kBlack);
    QImage dest = filled(10, 9, kGreen);
    // Pixels the block cannot reach must stay green; within reach they are
    // shadow or highlight.
    const QImage reach = expectedTransparent(dest, c.xd, c.yd, c.w, c.h, src, c.xs, c.ys, kPurple);
    fx.PaintDisabledDC(dest, c.xd, c.yd, c.w, c.h, src, c.xs, c.ys, PaintEffects::kWhite,
                       PaintEffects::Rgb(255, 255, 255), PaintEffects::Rgb(0, 0, 0));
    // The two conditions are compared for equality, so a pixel left green inside the overlap fails
    // just as one painted outside it does.
    for (int y = 0; y < dest.height(); ++y)
        for (int x = 0; x < dest.width(); ++x)
            EXPECT_EQ(dest.pixel(x, y) == kGreen, reach.pixel(x, y) == kGreen)
                << c.name << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Blocks, Clipping, ::testing::ValuesIn(kClipCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so "past dest left
    // and top" becomes past_dest_left_and_top. Names in the table must still differ from one
    // another after this change.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST(PaintTransparentDC, WorksOnEveryDestinationAndSourceFormat) {
    PaintEffects fx;
    const QImage base = patterned(6, 6);
    // One expected picture in RGB32 serves all twenty pairs of formats, as the format must not
    // affect the colours painted.
    const QImage want = expectedTransparent(filled(8, 8, kGreen), 1, 1, 6, 6, base, 0, 0, kPurple);
    for (auto df : {QImage::Format_RGB32, QImage::Format_ARGB32,
                    QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        for (auto sf :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
              QImage::Format_RGB888, QImage::Format_Indexed8}) {
            QImage dest = filled(8, 8, kGreen, df);
            // The pattern has 30 colours of its own and the mask, 31 in all, which fit the 256
            // entries of an indexed image. Its colours can therefore survive the conversion
            // unchanged.
            const QImage src = base.convertToFormat(sf);
            fx.PaintTransparentDC(dest, 1, 1, 6, 6, src, 0, 0, PaintEffects::kStripTransparent);
            // QImage treats images of different formats as unequal even when they look the same,
            // so the result is brought to RGB32 first.
            EXPECT_EQ(dest.convertToFormat(QImage::Format_RGB32), want)
                << "dest format " << df << ", source format " << sf;
        }
    }
}

TEST(PaintTransparentDC, SourceWithoutCoverageIsLeftOut) {
    PaintEffects fx;
    QImage src(3, 1, QImage::Format_ARGB32);
    // Red is not the mask colour, so only the zero alpha can keep this pixel out.
    src.setPixel(0, 0, qRgba(255, 0, 0, 0));
    src.setPixel(1, 0, qRgba(255, 0, 0, 200)); // painted opaque, not blended
    src.setPixel(2, 0, qRgba(0, 0, 255, 255));
    QImage dest = filled(3, 1, kGreen, QImage::Format_ARGB32_Premultiplied);
    fx.PaintTransparentDC(dest, 0, 0, 3, 1, src, 0, 0, PaintEffects::kStripTransparent);
    EXPECT_EQ(dest.pixel(0, 0), kGreen);
    EXPECT_EQ(dest.pixel(1, 0), kRed);
    EXPECT_EQ(dest.pixel(2, 0), kBlue);
}

TEST(PaintTransparentDC, OneBitSourceTakesTextAndBackgroundColours) {
    PaintEffects fx;
    for (auto format : {QImage::Format_Mono, QImage::Format_MonoLSB}) {
        // Ten pixels take more than one byte, so the differing bit order of the two formats is
        // tested across a byte boundary.
        QImage mono(10, 1, format);
        mono.setColorTable({kRed, kBlue}); // the table does not matter
        for (int x = 0; x < 10; ++x)
            mono.setPixel(x, 0, x % 3 == 0 ? 1 : 0);
        QImage dest = filled(10, 1, kGreen);
        // The mask matches neither colour, so all ten pixels are painted. The last two arguments
        // are the text colour, which the 0 pixels take, and the background colour for the 1
        // pixels.
        fx.PaintTransparentDC(dest, 0, 0, 10, 1, mono, 0, 0, PaintEffects::Rgb(1, 1, 1),
                              PaintEffects::Rgb(10, 20, 30), PaintEffects::Rgb(200, 210, 220));
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(dest.pixel(x, 0), x % 3 == 0 ? qRgb(200, 210, 220) : qRgb(10, 20, 30))
                << "format " << format << " x " << x;

        // With the defaults the 1 pixels are white, so a white mask leaves
        // them out and only the black 0 pixels are drawn.
        QImage dest2 = filled(10, 1, kGreen);
        // Reading starts at source column 2, so only destination columns 0 to 7 have a source and
        // 8 and 9 stay green. Column 0 reads source pixel 2, a 0, and turns black; column 1 reads
        // pixel 3, a 1, and is left out as white.
        fx.PaintTransparentDC(dest2, 0, 0, 10, 1, mono, 2, 0, PaintEffects::kWhite);
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(dest2.pixel(x, 0), x >= 8 ? kGreen : ((x + 2) % 3 == 0 ? kGreen : kBlack))
                << "format " << format << " x " << x;
    }
}

// 5 x 5 white block with a black 3 x 3 square at (1,1)-(3,3).
QImage squareBlock() {
    // The white rim leaves room inside the block for the highlight, which lies one pixel to the
    // right of and below the shape and is cut off at the block's edge.
    QImage img = filled(5, 5, kWhite);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            img.setPixel(x, y, kBlack);
    return img;
}

TEST(PaintDisabledDC, EmbossesTheShapeWithAHighlightBehindIt) {
    PaintEffects fx;
    const QRgb hl = qRgb(250, 250, 240), sh = qRgb(90, 90, 90);
    QImage dest = filled(7, 7, kGreen);
    fx.PaintDisabledDC(dest, 1, 1, 5, 5, squareBlock(), 0, 0, PaintEffects::kWhite,
                       PaintEffects::FromQRgb(hl), PaintEffects::FromQRgb(sh));
    // The block starts at (1, 1), so the square covers columns and rows 2 to 4 in shadow. The
    // highlight covers 3 to 5 and is drawn under it, which leaves only its right column and bottom
    // row in sight.
    const char* rows[7] = {
        "ggggggg", //
        "ggggggg", //
        "ggsssgg", //
        "ggssshg", //
        "ggssshg", //
        "ggghhhg", //
        "ggggggg", //
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const char want = rows[y][x];
            const QRgb c = want == 's' ? sh : want == 'h' ? hl : kGreen;
            EXPECT_EQ(dest.pixel(x, y), c) << "at " << x << "," << y;
        }
}

TEST(PaintDisabledDC, AllWhiteBlockChangesNothing) {
    PaintEffects fx;
    QImage dest = patterned(6, 6);
    const QImage before = dest.copy();
    // The highlight is a shifted copy of the shape, so a block without a shape must give no
    // highlight either.
    fx.PaintDisabledDC(dest, 0, 0, 6, 6, filled(6, 6, kWhite), 0, 0);
    EXPECT_EQ(dest, before);
}

TEST(PaintDisabledDC, ShapeIsWhatIsNearerBlackThanWhite) {
    PaintEffects fx;
    QImage src = filled(4, 2, kWhite);
    // The limit is half of the largest channel sum, 765 / 2 = 382.5: 381 falls below it and 384
    // above. Purple's sum is only 256, so it is the mask and not its brightness that keeps it out.
    src.setPixel(0, 0, qRgb(127, 127, 127)); // sum 381: shape
    src.setPixel(1, 0, qRgb(128, 128, 128)); // sum 384: not
    src.setPixel(2, 0, kPurple);             // dark, but the mask colour
    src.setPixel(3, 0, qRgb(255, 255, 0));   // light
    QImage dest = filled(4, 2, kGreen);
    const QRgb sh = qRgb(1, 2, 3), hl = qRgb(200, 200, 200);
    fx.PaintDisabledDC(dest, 0, 0, 4, 2, src, 0, 0, PaintEffects::kStripTransparent,
                       PaintEffects::FromQRgb(hl), PaintEffects::FromQRgb(sh));
    // Only source pixel (0, 0) belongs to the shape. It gives the shadow at its own place and the
    // highlight at (1, 1), which is why the source needs a second row.
    const QRgb want[2][4] = {{sh, kGreen, kGreen, kGreen}, {kGreen, hl, kGreen, kGreen}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.pixel(x, y), want[y][x]) << x << "," << y;
}

TEST(PaintDisabledDC, DefaultsToTheSystemHighlightAndShadow) {
    const QPalette pal = testPalette();
    PaintEffects fx(pal);
    QImage dest = filled(7, 7, kGreen);
    fx.PaintDisabledDC(dest, 1, 1, 5, 5, squareBlock(), 0, 0);
    EXPECT_EQ(dest.pixel(2, 2), qRgb(70, 60, 50));    // Dark: 3-D shadow
    EXPECT_EQ(dest.pixel(5, 5), qRgb(250, 240, 230)); // Light: 3-D highlight
}

TEST(PaintDisabledDC, KeyColourIsNeitherHighlightNorShadow) {
    struct Case {
        QRgb highlight, shadow, key;
    };
    // Black is taken when it is free, otherwise whichever of red and blue is. Two colours cannot
    // use up three candidates, so a free one is found in every case.
    const Case cases[] = {
        {kWhite, qRgb(128, 128, 128), kBlack},
        {kBlack, kRed, kBlue},
        {kRed, kBlack, kBlue},
        {kBlack, kBlue, kRed},
        {kBlue, kRed, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintEffects::ChooseKeyColor(c.highlight, c.shadow), c.key);

    // Painted with a black highlight and a red shadow, both colours show:
    // a black key would have hidden the highlight.
    PaintEffects fx;
    QImage dest = filled(7, 7, kGreen);
    fx.PaintDisabledDC(dest, 1, 1, 5, 5, squareBlock(), 0, 0, PaintEffects::kWhite,
                       PaintEffects::kBlack, PaintEffects::Rgb(255, 0, 0));
    // (2, 2) is the shape's first pixel, (5, 5) is reached by the highlight alone, and (1, 1) lies
    // on the white rim, which is not painted.
    EXPECT_EQ(dest.pixel(2, 2), kRed);
    EXPECT_EQ(dest.pixel(5, 5), kBlack);
    EXPECT_EQ(dest.pixel(1, 1), kGreen);
}

TEST(PaintStdPic, MissingPicture) {
    PaintEffects fx;
    const StdPicture none;
    const StdPicture emptyBitmap = StdPicture::FromBitmap(QImage());
    const StdPicture emptyIcon = StdPicture::FromIcon(QImage());
    for (const StdPicture* pic : {&none, &emptyBitmap, &emptyIcon}) {
        QImage dest = filled(4, 4, kGreen);
        const QImage before = dest.copy();
        // The transparent form passes over a missing picture in silence, while the plain and
        // disabled forms below throw InvalidPictureError.
        EXPECT_NO_THROW(fx.PaintTransparentStdPic(dest, 0, 0, 4, 4, *pic, 0, 0,
                                                  PaintEffects::kStripTransparent));
        EXPECT_EQ(dest, before);
        // Caught by hand rather than with EXPECT_THROW, so that the error's number can be checked
        // too.
        try {
            fx.PaintNormalStdPic(dest, 0, 0, 4, 4, *pic, 0, 0);
            ADD_FAILURE() << "PaintNormalStdPic painted no picture";
        } catch (const InvalidPictureError& e) {
            EXPECT_EQ(e.Number(), 481);
        }
        EXPECT_THROW(fx.PaintDisabledStdPic(dest, 0, 0, 4, 4, *pic, 0, 0), InvalidPictureError);
        // The throwing calls must also leave the destination as it was, so the picture has to be
        // checked before anything is written.
        EXPECT_EQ(dest, before);
    }
}

TEST(PaintStdPic, BitmapFormsPaintLikeTheDeviceContextForms) {
    PaintEffects fx;
    const QImage src = patterned(8, 8);
    const StdPicture pic = StdPicture::FromBitmap(src);

    QImage viaPic = filled(10, 10, kGreen), viaDc = filled(10, 10, kGreen);
    // The two corners, (2, 1) and (1, 2), and the sides, 5 and 6, all differ in x and y, so
    // arguments passed on in the wrong order give another picture.
    fx.PaintTransparentStdPic(viaPic, 2, 1, 5, 6, pic, 1, 2, PaintEffects::kStripTransparent);
    fx.PaintTransparentDC(viaDc, 2, 1, 5, 6, src, 1, 2, PaintEffects::kStripTransparent);
    EXPECT_EQ(viaPic, viaDc);

    // Both images are filled afresh, or remains of the transparent paint could hide a difference
    // between the disabled ones.
    viaPic = filled(10, 10, kGreen);
    viaDc = filled(10, 10, kGreen);
    fx.PaintDisabledStdPic(viaPic, 2, 1, 5, 6, pic, 1, 2);
    fx.PaintDisabledDC(viaDc, 2, 1, 5, 6, src, 1, 2);
    EXPECT_EQ(viaPic, viaDc);

    // A plain copy takes the mask colour along and stays in its block.
    QImage plain = filled(10, 10, kGreen);
    fx.PaintNormalStdPic(plain, 2, 1, 5, 6, pic, 1, 2);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The block covers columns 2 to 6 and rows 1 to 6. Destination (3, 1) takes source (2,
            // 2), which lies on the diagonal, so the mask colour must turn up there.
            const bool inBlock = x >= 2 && x < 7 && y >= 1 && y < 7;
            EXPECT_EQ(plain.pixel(x, y), inBlock ? src.pixel(x - 2 + 1, y - 1 + 2) : kGreen)
                << x << "," << y;
        }
}

QImage alphaIcon() {
    // 4 x 4: a red 2 x 2 square in the middle, a faint pixel in a corner.
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x)
            icon.setPixel(x, y, kRed);
    // An alpha of 60 is too faint to count as part of the icon: the transparent and disabled tests
    // below expect green at this corner.
    icon.setPixel(0, 0, qRgba(0, 0, 255, 60));
    return icon;
}

TEST(PaintStdPic, IconIsDrawnAtItsOwnSizeFromItsCorner) {
    PaintEffects fx;
    const StdPicture pic = StdPicture::FromIcon(alphaIcon());
    QImage dest = filled(8, 8, kGreen);
    // xSrc and ySrc play no part for an icon; the block is larger than it.
    fx.PaintTransparentStdPic(dest, 3, 2, 6, 6, pic, 5, 5, PaintEffects::kStripTransparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool red = x >= 4 && x <= 5 && y >= 3 && y <= 4;
            EXPECT_EQ(dest.pixel(x, y), red ? kRed : kGreen) << x << "," << y;
        }

    // Partly off the destination's left and top edges.
    QImage edge = filled(4, 4, kGreen);
    // Shifted by -2, only the icon's pixel (2, 2) of the red square still falls on the
    // destination, at (0, 0).
    fx.PaintTransparentStdPic(edge, -2, -2, 4, 4, pic, 0, 0, PaintEffects::kStripTransparent);
    EXPECT_EQ(edge.pixel(0, 0), kRed);
    EXPECT_EQ(edge.pixel(1, 0), kGreen);
    EXPECT_EQ(edge.pixel(0, 1), kGreen);
}

TEST(PaintStdPic, IconDisabledAndPlain) {
    PaintEffects fx;
    const StdPicture pic = StdPicture::FromIcon(alphaIcon());
    QImage dest = filled(6, 6, kGreen);
    fx.PaintDisabledStdPic(dest, 0, 0, 4, 4, pic, 0, 0, PaintEffects::kWhite,
                           PaintEffects::Rgb(255, 255, 255), PaintEffects::Rgb(0, 0, 0));
    // Red is nearer to black than to white, so the square is the shape.
    EXPECT_EQ(dest.pixel(1, 1), kBlack);
    // The highlight of the square's last pixel, (2, 2), moved one to the right and down.
    EXPECT_EQ(dest.pixel(3, 3), kWhite);
    EXPECT_EQ(dest.pixel(0, 0), kGreen);
    EXPECT_EQ(dest.pixel(4, 4), kGreen); // outside the block

    // Plainly, scaled to twice its size.
    QImage plain = filled(8, 8, kGreen, QImage::Format_ARGB32_Premultiplied);
    // Unlike the transparent form, the plain one scales the icon to the block. At twice the size
    // the red square covers columns and rows 2 to 5, so (4, 4) is red, and (7, 7) falls on the
    // icon's transparent corner.
    fx.PaintNormalStdPic(plain, 0, 0, 8, 8, pic, 0, 0);
    EXPECT_EQ(plain.pixel(4, 4), kRed);
    EXPECT_EQ(plain.pixel(7, 7), kGreen);
}

} // namespace
