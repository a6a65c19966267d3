// The legibility measure: the contrast of each text the device draws with the
// picture under its area, on backgrounds whose pixels are known exactly.
#include "preview_fixture.h"

#include "preview/contrast_ratio.h"
#include "preview/legibility.h"
#include "preview/legibility_overlay.h"
#include "preview/preview_texts.h"
#include "preview/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <QRandomGenerator>

using namespace previewtest;

namespace {

// qRgb sets the alpha byte to 255, which is also what pixel() returns for an RGB32 picture, so
// these constants can be compared with pixels as whole values.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGrey777 = qRgb(0x77, 0x77, 0x77);

// A background of the surface's size, white above row `split` and black from
// there.
QImage halves(int split) {
    // A split of 0 gives a wholly black picture, and one at or past the height a wholly white one,
    // as the loop then has no row to darken.
    QImage picture(PreviewScene::kWidth, PreviewScene::kHeight, QImage::Format_RGB32);
    picture.fill(kWhite);
    for (int y = split; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, kBlack);
    return picture;
}

QImage uniform(QRgb colour) {
    QImage picture(PreviewScene::kWidth, PreviewScene::kHeight, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The readings of one view, by text.
std::map<LegibleText, LegibilityReading> readingsOf(Preview& p, View view) {
    // The view is drawn before it is measured, because the measurement takes p.in and p.scene as
    // they stand at that moment.
    p.draw(view);
    // The map iterates in the order of the enum's values, whatever order the readings come in, and
    // the tests below that compare lists of texts rely on that. emplace keeps the first reading if
    // a text were to occur twice.
    std::map<LegibleText, LegibilityReading> byText;
    for (const LegibilityReading& r : measureLegibility(p.in, p.scene))
        byText.emplace(r.text, r);
    return byText;
}

} // namespace

TEST(ContrastRatio, TheGuidelinesFigures) {
    struct Case {
        QRgb a;
        QRgb b;
        double ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances. Black on white
    // gives 1.05 / 0.05 = 21; pure red, with luminance 0.2126, gives 1.05 / 0.2626 = 3.998; equal
    // colours give 1.
    const Case cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kWhite, 1.0},
        {kGrey777, kWhite, 4.478},             // the grey that just fails normal text
        {qRgb(255, 0, 0), kWhite, 3.998},      // pure red
        {qRgb(0, 0, 255), kWhite, 8.592},      // pure blue
        {qRgb(0x59, 0x59, 0x59), kWhite, 7.0}, // the grey of the enhanced level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.a << " on " << c.b);
        EXPECT_NEAR(ContrastRatio::of(c.a, c.b), c.ratio, 0.005);
        // The lighter colour goes on top of the fraction whichever argument it is, so swapping
        // text and background must not change the ratio.
        EXPECT_DOUBLE_EQ(ContrastRatio::of(c.a, c.b), ContrastRatio::of(c.b, c.a));
    }
}

TEST(AreaContrast, AHalfWhiteHalfBlackAreaUnderBlackText) {
    // Rows 0 to 99 of the area white, rows 100 to 199 black.
    const LuminanceMap map(halves(100));
    const QRect area(10, 0, 200, 200);
    // Half of the pixels reach the white half's 21:1; 90 % of them only the
    // black half's 1:1, worst from its first row.
    const AreaContrast half = measureArea(map, area, kBlack, 0.5);
    EXPECT_EQ(half.pixels, 200 * 200);
    EXPECT_NEAR(half.ratio, 21.0, 1e-4);
    // The default share wants 36000 pixels, 16000 more than the white half has, so the result
    // drops to black on black. All the black rows tie at 1:1, and the first of them, row 100, is
    // reported.
    const AreaContrast most = measureArea(map, area, kBlack);
    EXPECT_NEAR(most.ratio, 1.0, 1e-6);
    EXPECT_EQ(most.worstRow, 100);
    EXPECT_NEAR(most.worstRowRatio, 1.0, 1e-6);
    // A little more than half white: the half share still reads white.
    EXPECT_NEAR(measureArea(map, QRect(10, 0, 200, 199), kBlack, 0.5).ratio, 21.0, 1e-4);
    // Starting one row lower leaves 99 white rows of 199, or 19800 pixels where half of the area
    // is 19900. Being 100 pixels short is enough to turn the result from 21 to 1.
    EXPECT_NEAR(measureArea(map, QRect(10, 1, 200, 199), kBlack, 0.5).ratio, 1.0, 1e-6);
}

TEST(AreaContrast, AFewBrightPixelsDoNotSpoilADarkArea) {
    // White text on black with 9 % stars: the stars are the ones left out.
    QImage night = uniform(kBlack);
    // Nine columns over a hundred rows are 900 of the 10000 pixels measured, so 9100 stay black
    // and cover the 9000 that the default share needs.
    for (int i = 0; i < 100; ++i)
        for (int x = 0; x < 9; ++x)
            night.setPixel(x, i, kWhite);
    const AreaContrast c = measureArea(LuminanceMap(night), QRect(0, 0, 100, 100), kWhite);
    EXPECT_NEAR(c.ratio, 21.0, 1e-4);
    // A band of 11 % is not averaged away.
    for (int y = 0; y < 100; ++y)
        for (int x = 9; x < 11; ++x)
            night.setPixel(x, y, kWhite);
    // With eleven white columns only 8900 black pixels are left, fewer than the 9000 needed, and
    // the ratio falls straight to that of white on white. A mean over the area would have stayed
    // high.
    EXPECT_NEAR(measureArea(LuminanceMap(night), QRect(0, 0, 100, 100), kWhite).ratio, 1.0, 1e-6);
}

TEST(AreaContrast, OnlyThePixelsOnThePictureCount) {
    const LuminanceMap map(uniform(kGrey777));
    const AreaContrast partly = measureArea(map, QRect(230, 260, 20, 20), kWhite);
    // The area asks for 400 pixels, but only ten columns and nine rows of it lie on the picture.
    // The share is taken of those 90, so the ratio is that of the grey itself.
    EXPECT_EQ(partly.pixels, 10 * 9);
    EXPECT_NEAR(partly.ratio, 4.478, 0.001);
    // Rows are numbered from the top of the picture, not of the area, and in a uniform picture the
    // first row measured wins the tie.
    EXPECT_EQ(partly.worstRow, 260);
    const AreaContrast off = measureArea(map, QRect(300, 0, 20, 20), kWhite);
    // An area wholly beside the picture is a valid input: it reports no pixels and -1 for the row.
    // Callers must look at the pixel count before they use the ratio, which this test leaves
    // unchecked.
    EXPECT_EQ(off.pixels, 0);
    EXPECT_EQ(off.worstRow, -1);
}

// The figure of the brute force: every pixel's ratio, ordered.
double reachedBy(std::vector<double> ratios, double share) {
    // In descending order, the element at wanted - 1 is the highest ratio that at least `wanted`
    // pixels reach. The list must not be empty and the share must be above zero, or the index
    // would wrap below zero. Sorting works on the caller's copy, as the list is passed by value.
    std::sort(ratios.begin(), ratios.end(), std::greater<double>());
    // Ten ratios and a share of 0.9 want 9 pixels, so the second lowest is returned. Taking off
    // 1e-9 keeps a product that rounding left just above a whole number from being raised by one
    // pixel.
    const auto wanted = std::size_t(std::ceil(share * double(ratios.size()) - 1e-9));
    return ratios[wanted - 1];
}

TEST(AreaContrast, ManyLuminancesGiveWhatOrderingEveryPixelGives) {
    // Noise of every luminance, and each text colour against it.
    QImage noise(PreviewScene::kWidth, PreviewScene::kHeight, QImage::Format_RGB32);
    // The fixed seed makes the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(27);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    const LuminanceMap map(noise);
    const QRect area(5, 45, 230, 220);
    // One AreaPixels serves all the text colours and shares below, so measuring must not change
    // what it holds.
    const AreaPixels pixels(map, area);
    for (const QRgb text : {kBlack, kWhite, kGrey777, qRgb(190, 0, 40), qRgb(60, 200, 250)}) {
        SCOPED_TRACE(testing::Message() << std::hex << text);
        std::vector<double> all;
        // Above the highest possible ratio, 21, so the first row replaces it in any case.
        double worstRow = 100;
        int worstY = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::vector<double> row;
            for (int x = area.left(); x <= area.right(); ++x)
                row.push_back(ContrastRatio::of(noise.pixel(x, y), text));
            all.insert(all.end(), row.begin(), row.end());
            // A row must be lower by more than 1e-6 to take over. Equal rows therefore keep the
            // first one, and rounding noise cannot move the expected row.
            if (const double r = reachedBy(row, kLegibleShare); r < worstRow - 1e-6) {
                worstRow = r;
                worstY = y;
            }
        }
        for (const double share : {0.5, kLegibleShare}) {
            const AreaContrast c = pixels.measure(text, share);
            // The tolerance is relative, 0.05 % of the expected ratio: about 0.01 at 21:1 and
            // 0.0005 at 1:1. The ratio of the worst row is held to a fixed 1e-5 instead.
            EXPECT_NEAR(c.ratio, reachedBy(all, share), reachedBy(all, share) * 5e-4) << share;
        }
        const AreaContrast c = pixels.measure(text);
        EXPECT_EQ(c.worstRow, worstY);
        EXPECT_NEAR(c.worstRowRatio, worstRow, 1e-5);
        // With the third argument false no worst row is given, and -1 stands for that just as it
        // does for an area without pixels.
        EXPECT_EQ(pixels.measure(text, kLegibleShare, false).worstRow, -1);
    }
}

TEST(Legibility, AUniformBackgroundGivesTheExactRatioOfEveryText) {
    Preview p;
    p.skin.TextDate().Location = CRect(2, 24, 154, 41);
    p.skin.TextDate().Color = CColor(255, 255, 255);
    p.skin.TextToolbar().Color = CColor(255, 255, 255);
    p.skin.ColorExNormal() = CColorEx{CColor(255, 255, 255), CColor(0, 0, 0), CColor(255, 255, 255),
                                      CColor(0, 0, 0), false};
    p.scene.background = uniform(kGrey777);
    const std::map<LegibleText, LegibilityReading> agenda = readingsOf(p, View::Agenda);
    ASSERT_EQ(agenda.size(), 6u);
    for (const auto& [text, r] : agenda) {
        // The names are indexed by the enum's value, so their order must follow that of
        // LegibleText.
        SCOPED_TRACE(PreviewTexts::kLegibleTextNames[std::size_t(text)].toStdString());
        // White and black against the same background multiply to 21, so black on this grey gives
        // 21 / 4.478 = 4.690.
        const double expected = r.color == Qt::white ? 4.478 : 4.690;
        EXPECT_NEAR(r.contrast.ratio, expected, 0.001);
        EXPECT_EQ(r.contrast.pixels, r.box.width() * r.box.height());
    }
    // CRect holds left, top, right and bottom with the last two excluded: 154 - 2 = 152 wide and
    // 41 - 24 = 17 high.
    EXPECT_EQ(agenda.at(LegibleText::DateCaption).box, QRect(2, 24, 152, 17));
    EXPECT_EQ(agenda.at(LegibleText::DateCaption).colorMember, "TextDate.Color");
    EXPECT_EQ(agenda.at(LegibleText::DateCaption).area, Area::DateCaption);
    EXPECT_EQ(agenda.at(LegibleText::HighPriority).box, QRect(5, 45, 230, 220));
    EXPECT_EQ(agenda.at(LegibleText::HighPriority).colorMember, "ColorExNormal.High");
    EXPECT_EQ(agenda.at(LegibleText::ToolbarCaption).points, 10);
    EXPECT_DOUBLE_EQ(agenda.at(LegibleText::LowPriority).points, 8.25);
}

TEST(Legibility, EachViewMeasuresTheTextsItShows) {
    // Four colours of their own, so each priority is told by its colour.
    Preview p;
    p.skin.TextDate().Location = CRect(2, 24, 154, 41);
    p.skin.ColorExNormal() =
        CColorEx{CColor(0, 0, 1), CColor(0, 0, 2), CColor(0, 0, 3), CColor(0, 0, 4), true};
    using T = LegibleText;
    // Each list must stand in the order of the enum's values, since the measured texts come out of
    // a map sorted by them.
    const std::map<View, std::vector<LegibleText>> shown{
        {View::Agenda,
         {T::ToolbarCaption, T::DateCaption, T::Heading, T::HighPriority, T::NormalPriority,
          T::LowPriority}},
        {View::Email,
         {T::ToolbarCaption, T::DateCaption, T::Heading, T::HighPriority, T::NormalPriority}},
        {View::Tasks,
         {T::ToolbarCaption, T::DateCaption, T::Heading, T::HighPriority, T::NormalPriority}},
        {View::Launcher, {T::ToolbarCaption, T::DateCaption, T::NormalPriority}},
        {View::MyGlance, {T::ToolbarCaption, T::DateCaption}},
    };
    for (const auto& [view, texts] : shown) {
        SCOPED_TRACE(viewIndex(view));
        std::vector<LegibleText> measured;
        for (const auto& [text, r] : readingsOf(p, view)) {
            measured.push_back(text);
            EXPECT_EQ(r.view, view);
        }
        // Comparing whole lists also fails on a text that is measured but not shown in the view.
        EXPECT_EQ(measured, texts);
    }
    // A caption without an area is not drawn, so not measured.
    p.skin.TextDate().Location = CRect(2, 24, 2, 41);
    // Left and right are both 2, so the caption's width is zero. count is used because at would
    // throw for the missing key.
    EXPECT_EQ(readingsOf(p, View::Agenda).count(T::DateCaption), 0u);
}

TEST(Legibility, TheRowsMeasuredAreThoseOfTheSampleContentShown) {
    // Typical's Tasks have no low priority task, Busy's have; Empty shows the
    // headings alone.
    Preview p;
    p.skin.ColorExNormal() =
        CColorEx{CColor(0, 0, 1), CColor(0, 0, 2), CColor(0, 0, 3), CColor(0, 0, 4), true};
    using T = LegibleText;
    // The lambda changes the set in the shared Preview, where it stays until the next call sets
    // another. readingsOf draws again each time, so no result depends on the call before it. Only
    // readings in the main area are kept, which leaves out the toolbar and date captions.
    const auto rows = [&p](SampleSetId set, View view) {
        p.in.sample.set = set;
        std::vector<LegibleText> measured;
        for (const auto& [text, r] : readingsOf(p, view))
            if (r.area == Area::Main)
                measured.push_back(text);
        return measured;
    };
    EXPECT_EQ(rows(SampleSetId::Typical, View::Tasks),
              (std::vector{T::Heading, T::HighPriority, T::NormalPriority}));
    EXPECT_EQ(rows(SampleSetId::Busy, View::Tasks),
              (std::vector{T::Heading, T::HighPriority, T::NormalPriority, T::LowPriority}));
    for (View view : {View::Agenda, View::Email, View::Tasks}) {
        SCOPED_TRACE(viewIndex(view));
        EXPECT_EQ(rows(SampleSetId::Empty, view), std::vector{T::Heading});
    }
}

TEST(Legibility, AViewsOwnColourSetIsMeasuredInThatViewOnly) {
    Preview p;
    p.skin.ColorExTasks() =
        CColorEx{CColor(200, 200, 200), CColor(0, 0, 0), CColor(10, 0, 0), CColor(0, 0, 10), true};
    const std::map<LegibleText, LegibilityReading> tasks = readingsOf(p, View::Tasks);
    EXPECT_EQ(tasks.at(LegibleText::NormalPriority).colorMember, "ColorExTasks.Normal");
    EXPECT_EQ(tasks.at(LegibleText::NormalPriority).color, QColor(200, 200, 200));
    // Light grey 200 has a luminance of about 0.578, so against white it gives 1.05 / 0.628 =
    // 1.67.
    EXPECT_NEAR(tasks.at(LegibleText::NormalPriority).contrast.ratio, 1.67, 0.005);
    EXPECT_EQ(tasks.at(LegibleText::Heading).colorMember, "ColorExTasks.Header");
    // MyGlance is not among these views: it shows no priority texts, and at would throw there.
    for (View other : {View::Agenda, View::Email, View::Launcher}) {
        SCOPED_TRACE(viewIndex(other));
        const LegibilityReading normal = readingsOf(p, other).at(LegibleText::NormalPriority);
        EXPECT_EQ(normal.colorMember, "ColorExNormal.Normal");
        EXPECT_NEAR(normal.contrast.ratio, 21.0, 1e-4);
    }
}

TEST(Legibility, GradesAndTheirShownRatios) {
    const LegibilityThresholds t;
    EXPECT_EQ(t.required(8.25), 4.5);
    EXPECT_EQ(t.required(14), 3.0);
    EXPECT_EQ(gradeOf(4.5, 4.5), Legibility::Clear);
    EXPECT_EQ(gradeOf(4.478, 4.5), Legibility::Weak);
    // The weak band reaches down to two thirds of the required ratio and includes that limit: 3.0
    // of 4.5 here, and 2.0 of 3.0 for large text below.
    EXPECT_EQ(gradeOf(3.0, 4.5), Legibility::Weak);
    EXPECT_EQ(gradeOf(2.99, 4.5), Legibility::Unreadable);
    EXPECT_EQ(gradeOf(2.0, 3.0), Legibility::Weak);
    EXPECT_EQ(ratioText(4.478, 4.5), "4.48");
    // Never shown reaching what it falls short of.
    EXPECT_EQ(ratioText(4.4999, 4.5), "4.49");
    // Without a required ratio the figure is simply rounded to two decimals. With one, as above,
    // it is cut down where rounding would lift it to the limit.
    EXPECT_EQ(ratioText(4.4999), "4.50");
    EXPECT_EQ(ratioText(21.0000004), "21.00");
}

TEST(LegibilityOverlay, TheLegendTellsEachGradesRatios) {
    // Empty braces take the default thresholds, 4.5 for normal text and 3 for text from 14 points.
    // The figures in brackets are those for the large text.
    const std::array<LegendEntry, 3> usual = legibilityLegend({});
    EXPECT_EQ(usual[0].caption(), "clear: 4.5:1 or more (3:1 from 14 pt)");
    EXPECT_EQ(usual[1].caption(), "weak: 3:1 to 4.5:1 (2:1 to 3:1)");
    EXPECT_EQ(usual[2].caption(), "unreadable: under 3:1 (2:1)");
    // Two thirds of 7 is written as a ratio is, not to the last digit.
    const std::array<LegendEntry, 3> strict = legibilityLegend({7, 3});
    // 7 * 2 / 3 = 4.666..., shown as 4.67 both here and in the entry for unreadable text, so that
    // the two bands meet at the same figure.
    EXPECT_EQ(strict[1].caption(), "weak: 4.67:1 to 7:1 (2:1 to 3:1)");
    EXPECT_EQ(strict[2].caption(), "unreadable: under 4.67:1 (2:1)");
}

TEST(LegibilityOverlay, EachAreaIsOutlinedInTheColourOfItsWorstText) {
    // White captions on white are unreadable; the black lists on white clear.
    Preview p;
    // Covers columns 2 to 153 and rows 24 to 40, which is what the pixels probed at the end are
    // reckoned from.
    p.skin.TextDate().Location = CRect(2, 24, 154, 41);
    p.skin.TextDate().Color = CColor(255, 255, 255);
    p.skin.TextDate().Align = QStringLiteral("Left");
    // This grey on white gives 4.478, just under 4.5, so the toolbar's outline is expected in the
    // colour for weak.
    p.skin.TextToolbar().Color = CColor(119, 119, 119);
    p.skin.TextToolbar().Align = QStringLiteral("Right");
    p.skin.ColorExNormal().High = CColor(0, 0, 0);
    p.draw(View::Agenda);
    const std::vector<LegibilityReading> readings = measureLegibility(p.in, p.scene);
    const BuiltinArt art;
    QImage frame = renderScene(p.scene, art);
    // Readings are in the surface's coordinates, while the frame holds the surface kSurfaceTop
    // rows further down. drawLegibility is given that offset and `at` adds the same one, so the
    // checks below can use the coordinates of the areas.
    drawLegibility(frame, readings, LegibilityThresholds{}, SceneRenderer::kSurfaceTop);
    const auto at = [&frame](int x, int y) {
        return frame.pixel(x, y + SceneRenderer::kSurfaceTop);
    };
    // The outline lies around the area, and the tag inside it at the end
    // its text leaves free.
    EXPECT_EQ(at(1, 30), legibilityColour(Legibility::Unreadable).rgb());
    EXPECT_EQ(at(154, 30), legibilityColour(Legibility::Unreadable).rgb());
    // The last column of the date area: its text is aligned left, so the tag sits at the right
    // end. The toolbar caption is aligned right and has its tag at the left, at column 162.
    EXPECT_EQ(at(153, 24), legibilityColour(Legibility::Unreadable).rgb());
    EXPECT_EQ(at(159, 10), legibilityColour(Legibility::Weak).rgb());
    EXPECT_EQ(at(162, 3), legibilityColour(Legibility::Weak).rgb());
    EXPECT_EQ(at(3, 260), legibilityColour(Legibility::Clear).rgb());
    EXPECT_EQ(at(4, 260), legibilityColour(Legibility::Clear).rgb());
    // The main area spans columns 5 to 234, and its outline is two pixels wide: columns 3 and 4 on
    // the left, 235 and 236 on the right.
    EXPECT_EQ(at(236, 260), legibilityColour(Legibility::Clear).rgb());
    // Inside the outline the picture is as it was.
    EXPECT_EQ(at(5, 260), kWhite);
    EXPECT_EQ(at(2, 35), kWhite);
}
