// Measuring an image strip into cells and fitting its area to them.
#include "document/glanceway.h"
#include "editor/strip_cells.h"
#include "preview/builtin_art.h"

#include <gtest/gtest.h>
#include <limits>

// Checks the way from a strip's image to its place in the skin: measureStrip() divides the image's
// width by the number of cells, and applyStripCells() stores the cell size and fits the strip's
// area to it. The built-in strips are then measured by the same route.
TEST(MeasureStrip, CellWidthRoundsHalvesToEven) {
    struct Case {
        int width;
        int cells;
        int cellWidth;
    };
    // 225 / 10 = 22.5 goes down to 22 and 235 / 10 = 23.5 goes up to 24, both to the even
    // neighbour. By the same rule 0.5 becomes 0, so a cell width of zero is possible.
    const Case cases[] = {
        {220, 10, 22}, {225, 10, 22}, {235, 10, 24}, {226, 10, 23}, {224, 10, 22},
        {204, 17, 12}, {187, 17, 11}, {132, 12, 11}, {5, 10, 0},    {15, 10, 2},
    };
    for (const Case& c : cases) {
        const StripCells cells = measureStrip(QSize(c.width, 16), c.cells);
        EXPECT_EQ(cells.width, c.cellWidth) << c.width << " / " << c.cells;
        EXPECT_EQ(cells.height, 16);
    }
}

TEST(ApplyStripCells, TheAreaTakesItsCellsAndKeepsItsCorner) {
    struct Case {
        StripKind kind;
        CRect area;
        StripCells cells;
        CRect fitted;
    };
    // The toolbar area holds five cells: 1 + 5 * 22 = 111. The other two hold three: 155 + 3 * 16
    // = 203. Only Left and Top of the old area count. In the last case 5 * 30 would pass the
    // largest value, and the edge must stop there instead of wrapping round.
    const Case cases[] = {
        {StripKind::Toolbar, CRect(1, 1, 5, 5), {22, 16}, CRect(1, 1, 111, 17)},
        {StripKind::SecondBar, CRect(155, 23, 0, 0), {16, 16}, CRect(155, 23, 203, 39)},
        // A page-select strip 204 pixels wide has 12-pixel cells: 36 for three.
        {StripKind::PageSelect, CRect(200, 20, 0, 0), {12, 11}, CRect(200, 20, 236, 31)},
        // Far edges are held to what a rectangle holds.
        {StripKind::Toolbar,
         CRect(std::numeric_limits<std::int32_t>::max() - 5, 0, 0, 0),
         {30, 16},
         CRect(std::numeric_limits<std::int32_t>::max() - 5, 0,
               std::numeric_limits<std::int32_t>::max(), 16)},
    };
    for (const Case& c : cases) {
        CGlanceway skin;
        *stripArea(skin, c.kind) = c.area;
        applyStripCells(skin, c.kind, c.cells);
        EXPECT_EQ(*stripArea(skin, c.kind), c.fitted) << int(c.kind);
        EXPECT_EQ(stripCells(skin, c.kind).width, c.cells.width);
        EXPECT_EQ(stripCells(skin, c.kind).height, c.cells.height);
    }

    // The POOM icons have no area: only their cell size changes.
    CGlanceway skin;
    const CGlanceway before = skin;
    applyStripCells(skin, StripKind::POOM, {9, 9});
    EXPECT_EQ(skin.ImagesPOOMWidth(), 9);
    EXPECT_EQ(skin.ImagesPOOMHeight(), 9);
    // Null is a regular answer here, so a caller must check it before using the area.
    EXPECT_EQ(stripArea(skin, StripKind::POOM), nullptr);
    EXPECT_EQ(skin.RectToolbar1(), before.RectToolbar1());
    EXPECT_EQ(skin.RectToolbar2(), before.RectToolbar2());
    EXPECT_EQ(skin.RectPageSelect(), before.RectPageSelect());
}

TEST(BuiltinStrips, MeasureAsTheDevicesOwn) {
    const BuiltinArt art;
    struct Case {
        StripKind kind;
        StripCells cells;
    };
    const Case cases[] = {{StripKind::Toolbar, {22, 16}},
                          {StripKind::SecondBar, {16, 16}},
                          {StripKind::POOM, {11, 11}},
                          {StripKind::PageSelect, {11, 11}}};
    for (const Case& c : cases) {
        // The cell count comes from stripFacts(), so a change to either the art or the count shows
        // up here.
        const StripCells got =
            measureStrip(builtinStrip(art, c.kind).size(), stripFacts(c.kind).cells);
        EXPECT_EQ(got.width, c.cells.width) << int(c.kind);
        EXPECT_EQ(got.height, c.cells.height) << int(c.kind);
    }
}
