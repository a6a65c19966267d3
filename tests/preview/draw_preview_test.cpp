// The redraw's toolbars, page selector, captions and borders.
#include "preview_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

using namespace previewtest;

namespace {

// The cell whose colour a test-strip pixel of the layer has; -1 for none.
int cellAt(const Preview& p, int x, int y, int cells = 20) {
    // -1 means that nothing was painted there. -2 below means that something was painted, but in
    // none of the colours of the first `cells` cells, so the two failures can be told apart.
    if (!p.painted(x, y))
        return -1;
    for (int k = 0; k < cells; ++k)
        if ((p.layerAt(x, y) & 0xFFFFFF) == (cellColour(k) & 0xFFFFFF))
            return k;
    return -2;
}

} // namespace

TEST(DrawPreviewToolbar, EachViewShowsItsOwnButtonAsCurrent) {
    Preview p;
    p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"), makeStrip(10, 22, 16));
    for (View view : kViews) {
        p.draw(view);
        for (int i = 0; i < 5; ++i) {
            // The current button takes cell i from the first half of the strip, the others cell i
            // + 5 from the second. For view 2 that gives 5, 6, 2, 8, 9.
            SCOPED_TRACE(testing::Message() << "view " << viewIndex(view) << " button " << i);
            // RectToolbar1 starts at (1, 1); buttons are 22 pixels apart.
            EXPECT_EQ(cellAt(p, 1 + i * 22 + 5, 1 + 5), i == viewIndex(view) ? i : i + 5);
            // The transparent corner of the cell leaves the layer untouched.
            EXPECT_FALSE(p.painted(1 + i * 22 + 21, 1 + 15));
        }
        // Probes x = 116, where a sixth button starting at x = 111 would show.
        EXPECT_FALSE(p.painted(1 + 5 * 22 + 5, 1 + 5)) << "only five buttons";
    }
}

TEST(DrawPreviewToolbar, TasksViewPaintsCellsFiveSixTwoEightNineOfTheBuiltInStrip) {
    Preview p;
    p.draw(View::Tasks);
    // toolbarBox is not set in this test, so the preview falls back on this strip.
    const QImage& strip = p.art.ToolbarStrip();
    const int cells[] = {5, 6, 2, 8, 9};
    int compared = 0;
    for (int i = 0; i < 5; ++i) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 22; ++x) {
                const QRgb src = strip.pixel(cells[i] * 22 + x, y);
                // A purple pixel of the strip must leave the layer unpainted, not just painted in
                // another colour.
                if ((src & 0xFFFFFF) == (kPurple & 0xFFFFFF)) {
                    EXPECT_FALSE(p.painted(1 + i * 22 + x, 1 + y));
                    continue;
                }
                ASSERT_EQ(p.layerAt(1 + i * 22 + x, 1 + y) & 0xFFFFFF, src & 0xFFFFFF)
                    << "button " << i << " at " << x << "," << y;
                ++compared;
            }
        }
    }
    // Makes sure that the loops compared real picture pixels. A strip of nothing but purple would
    // pass the checks above.
    EXPECT_GT(compared, 100);
}

TEST(DrawPreviewToolbar, ButtonCountIsHalfTheStripInCellsRoundedHalfToEven) {
    struct Case {
        int cells;
        int buttons;
    };
    // 9 cells: 4.5 halves to 4; 11 cells: 5.5 to 6; 12 cells of a 264-pixel
    // strip give 6.
    for (const Case c : {Case{10, 5}, Case{12, 6}, Case{9, 4}, Case{11, 6}}) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells");
        Preview p;
        p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"), makeStrip(c.cells, 22, 16));
        p.draw(View::Agenda);
        // Button 0 is current and shows cell 0, button i shows cell i + buttons. With 9 cells
        // there are 4 buttons showing 0, 5, 6, 7. With 11 cells there are 6, and the last would
        // need cell 11, which the strip does not have.
        for (int i = 0; i < c.buttons; ++i) {
            // A cell beyond the end of the strip paints nothing.
            const int cell = i == 0 ? 0 : i + c.buttons;
            EXPECT_EQ(cellAt(p, 1 + i * 22 + 5, 6), cell < c.cells ? cell : -1) << "button " << i;
        }
        EXPECT_EQ(cellAt(p, 1 + c.buttons * 22 + 5, 6), -1) << "no button beyond the count";
    }
}

TEST(DrawPreviewToolbar, DividedToolbarPaintsEachButtonAtItsOwnRectangle) {
    Preview p;
    p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"), makeStrip(10, 22, 16));
    p.skin.SetDividedToolbar(true);
    // The rectangles differ in size and height on purpose. The first is 28 x 17, larger than a 22
    // x 16 cell, so the border's size cannot be mistaken for the cell's.
    const std::vector<CRect> rects{
        {2, 3, 30, 20}, {40, 3, 62, 19}, {70, 2, 92, 18}, {100, 4, 122, 20}, {130, 1, 152, 17}};
    p.skin.RectTool1Agenda() = rects[0];
    p.skin.RectTool1Mail() = rects[1];
    p.skin.RectTool1Tasks() = rects[2];
    p.skin.RectTool1Launcher() = rects[3];
    p.skin.RectTool1MyGlance() = rects[4];
    p.in.showBorders = true;
    p.draw(View::Tasks);
    // Tasks is current, so the third button shows cell 2 and the others come from the second half.
    const int cells[] = {5, 6, 2, 8, 9};
    // With a divided toolbar the border of the whole toolbar serves the first button, Agenda.
    const Area borders[] = {Area::Toolbar, Area::MailButton, Area::TasksButton,
                            Area::LauncherButton, Area::MyGlanceButton};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cellAt(p, rects[i].Left + 4, rects[i].Top + 4), cells[i]);
        const SceneBox& b = p.scene.shpBorder[borders[i]].box;
        // A SceneBox is left, top, width and height, where a CRect holds its right and bottom
        // edges: {2, 3, 30, 20} becomes {2, 3, 28, 17}.
        EXPECT_EQ(b, (SceneBox{rects[i].Left, rects[i].Top, rects[i].Right - rects[i].Left,
                               rects[i].Bottom - rects[i].Top}));
        EXPECT_TRUE(p.scene.shpBorder[borders[i]].visible);
    }
    // This point, x = 28, also lies inside the first rectangle, which ends at 30. So the check
    // shows as well that a cell is not stretched to fill its rectangle.
    EXPECT_EQ(cellAt(p, 1 + 22 + 5, 6), -1) << "nothing at RectToolbar1's second button";
}

TEST(DrawPreviewToolbar, CellSizeWithoutAreaPaintsNoButtonsAndStillPlacesTheBorder) {
    struct Case {
        int w;
        int h;
    };
    // Zero and negative sizes are tried in each direction, with the other direction left at its
    // normal value.
    for (const Case c : {Case{0, 16}, Case{-22, 16}, Case{22, 0}, Case{22, -5}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Preview p;
        p.skin.SetImagesToolbarWidth(static_cast<std::int16_t>(c.w));
        p.skin.SetImagesToolbarHeight(static_cast<std::int16_t>(c.h));
        p.in.showBorders = true;
        p.draw(View::Agenda);
        // Scans a little more than the area of the toolbar, which ends at x = 111 and y = 17.
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 18; ++y)
                ASSERT_FALSE(p.painted(x, y)) << x << "," << y;
        // The border comes from the toolbar's rectangle, so the unusable cell size does not change
        // it.
        EXPECT_EQ(p.scene.shpBorder[Area::Toolbar].box, (SceneBox{1, 1, 110, 16}));
    }
}

TEST(DrawPreviewStrips, NameBoxDecidesBetweenTheSkinsStripAndTheBuiltInOne) {
    struct Case {
        const char* box;
        bool own;
    };
    const std::vector<Case> cases{
        {"", false},
        {"[Default]", false},
        {"[default]", false},
        {"DefaultTool.bmp", false}, // even though such a file exists
        {"defaulttool.bmp", false},
        {"missing.bmp", false},
        {"broken.bmp", false}, // exists, but is no picture
        {"tools.bmp", true},
        {"TOOLS.BMP", true},    // found without regard to case
        {"  tools.bmp", false}, // a bare name is taken as it stands
        {"@abs", true},         // the full path of tools.bmp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // A new preview per case, so no strip loaded for an earlier name can be left over.
        Preview p;
        p.save(QStringLiteral("tools.bmp"), makeStrip(10, 22, 16));
        // Has the same test colours as tools.bmp, so the check on cell 0 would notice if this file
        // were loaded.
        p.save(QStringLiteral("DefaultTool.bmp"), makeStrip(10, 22, 16));
        testsupport::writeBytes(p.folder.file(QStringLiteral("broken.bmp")), "BM not a picture");
        // "@abs" is only a marker of this table: the full path is not known until the temporary
        // folder exists.
        p.in.toolbarBox = QString::fromLatin1(c.box) == QLatin1String("@abs")
                              ? p.folder.file(QStringLiteral("tools.bmp"))
                              : QString::fromLatin1(c.box);
        p.draw(View::Agenda);
        // Agenda's button is current and shows cell 0 at (6, 6). Its test colour there means that
        // the strip came from a file.
        EXPECT_EQ(cellAt(p, 6, 6) == 0, c.own);
        // Asks for a painted second button only when the skin's own strip is in use.
        EXPECT_TRUE(p.painted(1 + 22 + 5, 6) || !c.own);
    }
}

TEST(DrawPreviewStrips, SecondToolbarAndPageSelectorByView) {
    struct Case {
        View view;
        std::vector<int> secondBar; // cells at L, L + w, L + 2w; -1 none
        std::vector<int> pageSelect;
    };
    // Email and My Glance show neither strip. Launcher has only the first cell of the second
    // toolbar but the full page selector.
    const std::vector<Case> cases{
        {View::Agenda, {0, 7, 9}, {0, 16, 2}},    {View::Email, {-1, -1, -1}, {-1, -1, -1}},
        {View::Tasks, {0, 7, 9}, {3, 6, 2}}, // the digit over the chequered square
        {View::Launcher, {0, -1, -1}, {3, 6, 2}}, {View::MyGlance, {-1, -1, -1}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << viewIndex(c.view));
        Preview p;
        p.in.secondBarBox = p.save(QStringLiteral("second.bmp"), makeStrip(10, 16, 16));
        p.in.pageSelectBox = p.save(QStringLiteral("page.bmp"), makeStrip(17, 11, 11));
        p.draw(c.view);
        // RectToolbar2 (155, 23); RectPageSelect (207, 23).
        for (int i = 0; i < 3; ++i) {
            // The points lie 4 pixels into each cell: x = 159, 175, 191 for the second toolbar and
            // 211, 222, 233 for the page selector, with y = 23 + 4.
            EXPECT_EQ(cellAt(p, 155 + i * 16 + 4, 27), c.secondBar[i]) << "second bar " << i;
            EXPECT_EQ(cellAt(p, 207 + i * 11 + 4, 27), c.pageSelect[i]) << "page select " << i;
        }
    }
}

TEST(DrawPreviewStrips, PageSelectorOfTasksPaintsTheDigitOverTheSquare) {
    Preview p;
    QImage strip = makeStrip(17, 11, 11);
    // Cell 6 (the digit) leaves its left half out, so cell 1 shows through.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 5; ++x)
            strip.setPixel(6 * 11 + x, y, kPurple);
    p.in.pageSelectBox = p.save(QStringLiteral("page.bmp"), strip);
    p.draw(View::Tasks);
    // Column 2 of the middle cell is in the cleared half of the digit, so the square below shows.
    // Column 8 is in the other half and shows the digit.
    EXPECT_EQ(cellAt(p, 207 + 11 + 2, 27), 1);
    EXPECT_EQ(cellAt(p, 207 + 11 + 8, 27), 6);
}

TEST(DrawPreviewStrips, EmailAndMyGlanceLeaveBordersOneAndTwoWhereTheLastViewPutThem) {
    for (View view : {View::Email, View::MyGlance}) {
        SCOPED_TRACE(viewIndex(view));
        Preview p;
        p.in.showBorders = true;
        // This first draw puts the borders at the skin's original rectangles. The rectangles are
        // moved only afterwards, so a border that follows them in the next draw gives itself away.
        p.draw(View::Agenda);
        p.skin.RectToolbar2() = CRect(10, 100, 40, 120);
        p.skin.RectPageSelect() = CRect(50, 100, 80, 120);
        p.draw(view);
        EXPECT_EQ(p.scene.shpBorder[Area::SecondBar].box, (SceneBox{155, 23, 48, 16}));
        EXPECT_EQ(p.scene.shpBorder[Area::PageSelect].box, (SceneBox{207, 23, 33, 11}));
        // The drag handle stays with its border and does not move to the new rectangle on its own.
        EXPECT_EQ(p.scene.lblDrag[Area::SecondBar].box, p.scene.shpBorder[Area::SecondBar].box);
        p.draw(View::Tasks);
        // A view that shows the second toolbar picks up the moved rectangle: (10, 100, 40, 120) is
        // a box of 30 x 20.
        EXPECT_EQ(p.scene.shpBorder[Area::SecondBar].box, (SceneBox{10, 100, 30, 20}));
    }
}

TEST(DrawPreviewStrips, SecondTransparentColourCountsOnlyForTheStripItIsFoundIn) {
    // Cell corners in RGB(136,0,136): the strip's top-left pixel is probed.
    const auto onSecond = [](QImage strip, int w) {
        // Recolours the top-left pixel of each cell. The strip was passed by value, so the
        // caller's image keeps its normal corners.
        for (int k = 0; k * w < strip.width(); ++k)
            strip.setPixel(k * w, 0, kSecondPurple);
        return strip;
    };
    struct Case {
        const char* what;
        bool toolbarOnSecond;
        bool poomOnSecond;
    };
    // The four combinations show that a second colour found in one strip does not change the mask
    // of another.
    for (const Case c : {Case{"toolbar", true, false}, Case{"POOM", false, true},
                         Case{"both", true, true}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.what);
        Preview p;
        const QImage toolbar = makeStrip(10, 22, 16);
        const QImage poom = makeStrip(12, 11, 11);
        p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"),
                                 c.toolbarOnSecond ? onSecond(toolbar, 22) : toolbar);
        p.in.poomBox =
            p.save(QStringLiteral("poom.bmp"), c.poomOnSecond ? onSecond(poom, 11) : poom);
        p.draw(View::Agenda);
        // With the second colour in use this corner is masked out. Otherwise the corner still has
        // its normal cell colour and is painted.
        EXPECT_EQ(p.painted(1, 1), !c.toolbarOnSecond) << "toolbar corner";
        // A strip on the second colour paints the first as an ordinary one.
        EXPECT_EQ(p.painted(1 + 21, 1 + 15), c.toolbarOnSecond);
        // A point inside the picture, painted whichever purple is the mask.
        EXPECT_TRUE(p.painted(6, 2));
        // POOM cell 8 at the main area's corner (5, 45).
        EXPECT_EQ(p.painted(5, 45), !c.poomOnSecond) << "POOM corner";
        EXPECT_EQ(p.painted(5 + 10, 45 + 10), c.poomOnSecond);
        // The built-in second toolbar and page selector keep their own
        // colour out: no purple boxes.
        for (const CRect& r : {p.skin.RectToolbar2(), p.skin.RectPageSelect()})
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < std::min(r.Right, PreviewScene::kWidth); ++x)
                    ASSERT_NE(p.layerAt(x, y) & 0xFFFFFF, kPurple & 0xFFFFFF) << x << "," << y;
    }
}

TEST(DrawPreviewStrips, SecondTransparentColourIsLookedForAtFourCornerPoints) {
    struct Case {
        QPoint at;
        bool counts;
    };
    // A strip one pixel taller than its 22 x 16 cells, so that (0, h) and
    // (w, h) lie inside it.
    for (const Case c : {Case{{0, 0}, true}, Case{{22, 0}, true}, Case{{0, 16}, true},
                         Case{{22, 16}, true}, Case{{5, 5}, false}, Case{{44, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        Preview p;
        QImage strip = makeStrip(10, 22, 17);
        // One pixel of the second colour in the whole strip is enough, if it lies on a probed
        // point.
        strip.setPixel(c.at, kSecondPurple);
        // A spot of ordinary purple in a cell that gets drawn: whether it is painted tells which
        // purple was the mask.
        strip.setPixel(6 * 22 + 10, 10, kPurple); // button 1 in view 0 shows cell 6
        p.in.toolbarBox = p.save(QStringLiteral("tools.bmp"), strip);
        p.draw(View::Agenda);
        // With RGB(136,0,136) as the mask, RGB(128,0,128) is painted.
        EXPECT_EQ(p.painted(1 + 22 + 10, 1 + 10), c.counts);
    }
}

TEST(DrawPreviewBorders, SwitchAndDividedToolbarDecideWhichBordersAndHandlesShow) {
    struct Case {
        bool borders;
        bool divided;
        bool first;  // borders 0 to 6
        bool divide; // borders 7 to 10
    };
    for (const Case c : {Case{false, false, false, false}, Case{false, true, false, false},
                         Case{true, false, true, false}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.borders << c.divided);
        Preview p;
        // A date caption without an area has its border hidden, which would upset the expectations
        // below.
        p.skin.TextDate().Location = CRect(5, 22, 150, 39);
        p.skin.SetDividedToolbar(c.divided);
        p.in.showBorders = c.borders;
        p.skin.ColorNormal() = CColor(10, 20, 30);
        p.draw(View::Agenda);
        // The index stays below kAreaCount, so areaFromIndex has a value to give.
        for (int i = 0; i < kAreaCount; ++i) {
            const Area a = *areaFromIndex(i);
            // Borders 0 to 6 need only the switch. Borders 7 to 10 belong to the single buttons
            // and need the divided toolbar as well, so that setting alone shows nothing.
            EXPECT_EQ(p.scene.shpBorder[a].visible, i <= 6 ? c.first : c.divide) << i;
            EXPECT_EQ(p.scene.lblDrag[a].visible, p.scene.shpBorder[a].visible) << i;
            EXPECT_EQ(p.scene.lblDrag[a].box, p.scene.shpBorder[a].box) << i;
            // The colour is set even on borders that are hidden.
            EXPECT_EQ(p.scene.shpBorder[a].color, QColor(10, 20, 30)) << i;
        }
    }
}

TEST(DrawPreviewBorders, AreasArePlacedOnTheirRectangles) {
    Preview p;
    p.skin.TextDate().Location = CRect(5, 22, 150, 39);
    p.in.showBorders = true;
    p.draw(View::Agenda);
    EXPECT_EQ(p.scene.shpBorder[Area::Toolbar].box, (SceneBox{1, 1, 110, 16}));
    EXPECT_EQ(p.scene.shpBorder[Area::OptionButton].box, (SceneBox{160, 1, 79, 20}));
    // The corners (5, 22) and (150, 39) give a width of 145 and a height of 17.
    EXPECT_EQ(p.scene.shpBorder[Area::DateCaption].box, (SceneBox{5, 22, 145, 17}));
    EXPECT_EQ(p.scene.shpBorder[Area::Main].box, (SceneBox{5, 45, 230, 220}));
    // The same box as the option button above: in this skin the toolbar caption lies on that
    // button's rectangle.
    EXPECT_EQ(p.scene.shpBorder[Area::ToolbarCaption].box, (SceneBox{160, 1, 79, 20}));
}

TEST(DrawPreviewBorders, InvertedRectangleKeepsTheBordersOldSize) {
    Preview p;
    p.in.showBorders = true;
    // Needed first: it gives the border the size of 230 x 220 that the second draw has to keep.
    p.draw(View::Agenda);
    // Right is left of Left and Bottom above Top, so the size would come out as -80 x -70.
    p.skin.RectMain() = CRect(100, 120, 20, 50);
    p.draw(View::Agenda);
    // Position and size are handled apart: the border moves to the new corner (100, 120) and only
    // the size stays.
    EXPECT_EQ(p.scene.shpBorder[Area::Main].box, (SceneBox{100, 120, 230, 220}));
}

TEST(DrawPreviewCaptions, DateCaptionWithoutAreaHidesCaptionAndBorder) {
    Preview p;
    p.in.showBorders = true;
    // Left equals Right, so the caption has no width although its height is still 17.
    p.skin.TextDate().Location = CRect(20, 22, 20, 39);
    p.draw(View::Agenda);
    EXPECT_FALSE(p.scene.lblDate.visible);
    EXPECT_FALSE(p.scene.shpBorder[Area::DateCaption].visible);
    EXPECT_FALSE(p.scene.lblDrag[Area::DateCaption].visible);
    // The border is not only hidden but also moved down to row 500, away from the caption's top at
    // 22.
    EXPECT_EQ(p.scene.shpBorder[Area::DateCaption].box.top, 500);

    // With an area again, the next draw must bring back caption and border and undo the move to
    // row 500.
    p.skin.TextDate().Location = CRect(20, 22, 200, 39);
    p.draw(View::Agenda);
    EXPECT_TRUE(p.scene.lblDate.visible);
    EXPECT_EQ(p.scene.lblDate.text, QStringLiteral("Thursday July, 05 2001"));
    EXPECT_EQ(p.scene.lblDate.box, (SceneBox{20, 22, 180, 17}));
    EXPECT_TRUE(p.scene.shpBorder[Area::DateCaption].visible);
    EXPECT_EQ(p.scene.shpBorder[Area::DateCaption].box, (SceneBox{20, 22, 180, 17}));
}

TEST(DrawPreviewCaptions, ToolbarCaptionWithoutAreaIsHiddenButItsBorderIsPlaced) {
    Preview p;
    p.in.showBorders = true;
    p.skin.TextToolbar().Location = CRect(50, 5, 50, 20);
    p.draw(View::Launcher);
    EXPECT_FALSE(p.scene.lblToolbar.visible);
    // Differs from the date caption: here the border stays visible and takes the rectangle as it
    // is, with a width of 0.
    EXPECT_TRUE(p.scene.shpBorder[Area::ToolbarCaption].visible);
    EXPECT_EQ(p.scene.shpBorder[Area::ToolbarCaption].box, (SceneBox{50, 5, 0, 15}));
}

TEST(DrawPreviewCaptions, ToolbarCaptionNamesTheViewAndTakesTheSkinsLook) {
    Preview p;
    // A reference, so the changes below go straight into the skin.
    CText& t = p.skin.TextToolbar();
    t.FontName = QStringLiteral("Verdana");
    t.FontSize = 12;
    t.Color = CColor(200, 10, 300); // components are held to 0..255
    // In the order of viewIndex. The texts are the preview's own and not taken from the skin.
    const char* captions[] = {"Agenda", "Email", "Tasks", "Launcher", "My Glance"};
    for (View view : kViews) {
        p.draw(view);
        EXPECT_EQ(p.scene.lblToolbar.text, QString::fromLatin1(captions[viewIndex(view)]));
    }
    EXPECT_TRUE(p.scene.lblToolbar.visible);
    // The label is 17 high although the border around the same caption is 20, so one height cannot
    // stand in for the other.
    EXPECT_EQ(p.scene.lblToolbar.box, (SceneBox{160, 1, 79, 17}));
    // Bold is expected without being set in this test, so it comes from the weight the skin
    // already has.
    EXPECT_EQ(p.scene.lblToolbar.font, (SceneFont{QStringLiteral("Verdana"), 12, true}));
    // The blue of 300 arrives as 255.
    EXPECT_EQ(p.scene.lblToolbar.color, QColor(200, 10, 255));
}

TEST(DrawPreviewCaptions, BoldOnlyForUpperCaseBAndAlignmentCarriedOverForOtherWords) {
    struct Step {
        const char* align;
        const char* weight;
        Qt::Alignment expected;
        bool bold;
    };
    // Applied in order, on both captions: an unknown word keeps what the
    // previous redraw set.
    const std::vector<Step> steps{
        {"Center", "B", Qt::AlignHCenter, true}, {"middle", "b", Qt::AlignHCenter, false},
        {"right", "N", Qt::AlignRight, false},   {"", "B", Qt::AlignRight, true},
        {"LEFT", "bold", Qt::AlignLeft, false},  {"Centre", "B", Qt::AlignLeft, true},
    };
    // One preview for all steps: the alignment carried over lives in its scene, so a new one per
    // step would lose it.
    Preview p;
    // Gives the date caption an area, since without one it is hidden.
    p.skin.TextDate().Location = CRect(5, 22, 150, 39);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.align);
        for (CText* t : {&p.skin.TextDate(), &p.skin.TextToolbar()}) {
            // Alignment words are matched without regard to case, so LEFT works. "middle" is
            // unknown and keeps the centring of the step before, and "Centre" keeps the left
            // alignment set by LEFT.
            t->Align = QString::fromLatin1(s.align);
            // The weight is matched exactly and never carried over: "b", "N" and "bold" all switch
            // bold off.
            t->FontWeight = QString::fromLatin1(s.weight);
        }
        p.draw(View::Agenda);
        for (const SceneLabel* l : {&p.scene.lblDate, &p.scene.lblToolbar}) {
            EXPECT_EQ(l->align, s.expected);
            EXPECT_EQ(l->font.bold, s.bold);
        }
    }
}

TEST(DrawPreviewCaptions, FontSizeOfZeroKeepsThePreviousSize) {
    Preview p;
    // This draw puts the skin's size into the label, so there is a previous size to keep.
    p.draw(View::Agenda);
    p.skin.TextToolbar().FontSize = 0;
    p.draw(View::Agenda);
    // The 10 is left from the first draw. The zero must not reach the label's font.
    EXPECT_EQ(p.scene.lblToolbar.font.size, 10);
}
