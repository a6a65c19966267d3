/*
 * Checks the pictures drawn by the program itself, the preview fonts and the example skin's files.
 * Strips are rows of equal cells in which one purple stands for transparent, so most checks walk
 * the pixels cell by cell and count those that are not purple. The table of strips feeds the
 * parameterized tests, while the device frame, icons and fonts have tests of their own. The
 * example skin's strips are held to the same rules as the built-in ones.
 */
#include "preview/builtin_art.h"
#include "preview/preview_fonts.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <QFile>
#include <QFontDatabase>
#include <QSet>

namespace {

constexpr QRgb kPurple = 0xFF800080u;

struct StripCase {
    const char* name;
    // A pointer to the accessor, so one test body can run over each strip of the table.
    const QImage& (BuiltinArt::*strip)() const;
    int width, height, cellWidth;
    QSet<int> emptyCells;
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.name;
}

// Widths are whole numbers of cells: 220 is 10 cells of 22, 160 is 10 of 16, 187 is 17 of 11 and
// 132 is 12 of 11.
const StripCase kStrips[] = {
    {"toolbar", &BuiltinArt::ToolbarStrip, 220, 16, 22, {}},
    {"second bar", &BuiltinArt::SecondBarStrip, 160, 16, 16, {}},
    {"page select", &BuiltinArt::PageSelectStrip, 187, 11, 11, {}},
    {"POOM", &BuiltinArt::POOMStrip, 132, 11, 11, {0}}, // cell 0 is the empty icon
};

// Accepts red and blue from 81 to 175 with green up to 47. The exact purple passes too, so callers
// must rule it out first.
bool nearPurple(QRgb p) {
    return std::abs(qRed(p) - 128) < 48 && qGreen(p) < 48 && std::abs(qBlue(p) - 128) < 48;
}

class Strips : public ::testing::TestWithParam<StripCase> {
protected:
    BuiltinArt art;
};

TEST_P(Strips, HaveTheirSizeAndOnlyPurpleOrOpaquePixels) {
    const StripCase& c = GetParam();
    // The parentheses are needed because a call binds tighter than the member pointer operator.
    const QImage& img = (art.*c.strip)();
    ASSERT_EQ(img.size(), QSize(c.width, c.height)) << c.name;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            EXPECT_EQ(qAlpha(p), 255) << c.name << " " << x << "," << y;
            // A colour close to the transparent one is a blended edge, which
            // would show as a purple fringe on the device.
            if (p != kPurple) {
                EXPECT_FALSE(nearPurple(p)) << c.name << " fringe at " << x << "," << y;
            }
        }
}

TEST_P(Strips, EveryCellHoldsAPicture) {
    const StripCase& c = GetParam();
    const QImage& img = (art.*c.strip)();
    // A remainder would mean that the cells below are cut at the wrong places.
    ASSERT_EQ(img.width() % c.cellWidth, 0);
    for (int cell = 0; cell < img.width() / c.cellWidth; ++cell) {
        int drawn = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = cell * c.cellWidth; x < (cell + 1) * c.cellWidth; ++x)
                drawn += img.pixel(x, y) != kPurple;
        // An empty cell must hold nothing but purple. Six drawn pixels are enough to count as a
        // picture.
        if (c.emptyCells.contains(cell))
            EXPECT_EQ(drawn, 0) << c.name << " cell " << cell;
        else
            EXPECT_GE(drawn, 6) << c.name << " cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltinArt, Strips, ::testing::ValuesIn(kStrips), [](const auto& info) {
    // Test names may not contain blanks, so "second bar" becomes second_bar.
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ')
            ch = '_';
    return n;
});

// Allows neighbouring channels to differ by up to 11, so slightly tinted greys still count.
bool isGrey(QRgb p) {
    return std::abs(qRed(p) - qGreen(p)) < 12 && std::abs(qGreen(p) - qBlue(p)) < 12;
}

TEST(BuiltinArt, ToolbarSecondHalfIsTheFirstInGrey) {
    BuiltinArt art;
    const QImage& bar = art.ToolbarStrip();
    // Cells 0 to 4 are the coloured pictures and 5 to 9 their grey partners, so button i has its
    // grey form in cell i + 5.
    for (int cell = 0; cell < 10; ++cell) {
        int coloured = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = cell * 22; x < cell * 22 + 22; ++x) {
                const QRgb p = bar.pixel(x, y);
                coloured += p != kPurple && !isGrey(p);
            }
        if (cell < 5)
            EXPECT_GT(coloured, 10) << "cell " << cell;
        else
            EXPECT_EQ(coloured, 0) << "cell " << cell;
    }
}

TEST(BuiltinArt, DeviceFrameHasTitleBarScreenAndCommandBar) {
    BuiltinArt art;
    const QImage& dev = art.DeviceFrame();
    ASSERT_EQ(dev.size(), QSize(240, 320));
    // Dark blue title bar above the surface, a white screen where the
    // 240 x 269 surface lies at (0,26), grey below it.
    const QRgb title = dev.pixel(120, 2);
    // Blue must lead red by more than 40, and the low grey value keeps the bar dark.
    EXPECT_GT(qBlue(title), qRed(title) + 40);
    EXPECT_LT(qGray(title), 110);
    // The row just above the surface, so the white must not start too early.
    EXPECT_NE(dev.pixel(0, 25), 0xFFFFFFFFu);
    // Covers each row from 26 to 294 but only every seventh column, which keeps the number of
    // checks small.
    for (int y = 26; y < 26 + 269; ++y)
        for (int x = 0; x < 240; x += 7)
            ASSERT_EQ(dev.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
    const QRgb bar = dev.pixel(120, 319);
    EXPECT_TRUE(isGrey(bar));
    EXPECT_LT(qGray(bar), 245);
}

TEST(BuiltinArt, SampleIconsHaveAShape) {
    BuiltinArt art;
    // The mail icon comes first, so launcher icon i is reported as icon i + 1.
    std::vector<const QImage*> icons{&art.MailIcon()};
    for (int i = 0; i < BuiltinArt::kLauncherCount; ++i)
        icons.push_back(&art.LauncherIcon(i));
    for (size_t i = 0; i < icons.size(); ++i) {
        const QImage& icon = *icons[i];
        ASSERT_EQ(icon.size(), QSize(16, 16)) << "icon " << i;
        int opaque = 0, clear = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Pixels with partial transparency fall in neither count, so soft edges do not
                // help an icon to pass.
                opaque += qAlpha(icon.pixel(x, y)) == 255;
                clear += qAlpha(icon.pixel(x, y)) == 0;
            }
        EXPECT_GT(opaque, 40) << "icon " << i;
        EXPECT_GT(clear, 4) << "icon " << i; // not a plain square
    }
}

TEST(PreviewFonts, RegisteringTwiceKeepsBothStyles) {
    // The font file belongs to a system package, so a machine without it skips the test instead of
    // failing.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_TRUE(RegisterPreviewFonts());
    // The second call must succeed as well, and the count below shows that it added no second
    // Bold.
    EXPECT_TRUE(RegisterPreviewFonts());
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Tahoma"));
    EXPECT_TRUE(styles.contains(QStringLiteral("Regular")));
    EXPECT_TRUE(styles.contains(QStringLiteral("Bold")));
    // Registered once each: the family shows each style once.
    EXPECT_EQ(styles.count(QStringLiteral("Bold")), 1);
}

} // namespace

namespace {

// The example skin's pictures must read on this machine with the image
// plugins it has (JPEG and GIF come as plugins), at their intended sizes.
TEST(ExampleSkinPictures, ReadAtTheirSizes) {
    struct Picture {
        const char* name;
        QSize size;
    };
    const Picture pictures[] = {
        {"aurora_agenda.bmp", {240, 269}}, {"launch_grid.bmp", {240, 269}},
        {"shared_dawn.bmp", {240, 269}},   {"shared_dusk.jpg", {240, 269}},
        {"shared_night.gif", {240, 269}},  {"aurora_toolbar.bmp", {220, 16}},
        {"aurora_poom.bmp", {132, 11}},
    };
    for (const Picture& p : pictures) {
        const QString path =
            QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/") + QLatin1String(p.name);
        const QImage img(path);
        // An image that cannot be read has size 0 x 0, so a missing file or plugin fails here too.
        EXPECT_EQ(img.size(), p.size) << p.name;
    }
}

// The skin's own strips keep the device's layout: every cell drawn, only
// purple or opaque colours, no blended purple edges.
TEST(ExampleSkinPictures, StripsAreCleanOnThePurple) {
    for (const char* name : {"aurora_toolbar.bmp", "aurora_poom.bmp"}) {
        // In this format pixel() reports full alpha, so the comparison with the opaque kPurple
        // works whatever format the file was in.
        const QImage img =
            QImage(QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/") + QLatin1String(name))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull()) << name;
        // The height tells the two strips apart: 16 rows means toolbar cells of 22, otherwise the
        // cells are 11 wide.
        const int cell = img.height() == 16 ? 22 : 11;
        for (int c = 0; c < img.width() / cell; ++c) {
            int drawn = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = c * cell; x < (c + 1) * cell; ++x) {
                    const QRgb p = img.pixel(x, y);
                    drawn += p != kPurple;
                    if (p != kPurple) {
                        EXPECT_FALSE(nearPurple(p)) << name << " fringe at " << x << "," << y;
                    }
                }
            // The first cell of the 11-pixel strip is the empty icon, as in the built-in one.
            if (cell == 11 && c == 0)
                EXPECT_EQ(drawn, 0) << name;
            else
                EXPECT_GE(drawn, 6) << name << " cell " << c;
        }
    }
}

} // namespace
