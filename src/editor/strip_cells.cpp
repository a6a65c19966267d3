/*
 * Maps each strip kind to its fixed facts, its fields in the skin and its built-in picture, so
 * callers can handle the four strips alike. A picture's size goes through measureStrip to become a
 * cell size; applyStripCells stores that in the skin and resizes the strip's area, found through
 * stripArea. The only data kept here is a constant table, and changes land in the skin passed in.
 */
#include "editor/strip_cells.h"

#include "document/glanceway.h"
#include "document/skin_numbers.h"
#include "preview/builtin_art.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Indexed by the value of StripKind, so the rows must stay in the enum's order.
const std::array<StripFacts, 4> kFacts{{
    {10, 5, QStringLiteral("defaulttool.bmp"), QStringLiteral("ucRectToolbar")},
    {10, 3, QStringLiteral("defaulttool.bmp"), QStringLiteral("ucRectSecondBar")},
    {12, 0, QStringLiteral("defaultpoom.bmp"), QString()},
    {17, 3, QStringLiteral("defaultpage.bmp"), QStringLiteral("ucRectPageSelect")},
}};

// Clamps before the cast, since converting a double outside the target's range is undefined: 40000
// becomes 32767.
std::int16_t toInt16(double v) {
    return static_cast<std::int16_t>(std::clamp(v, double(std::numeric_limits<std::int16_t>::min()),
                                                double(std::numeric_limits<std::int16_t>::max())));
}

// An edge moved by `by`, held to what a rectangle can hold.
std::int32_t moved(std::int32_t edge, std::int64_t by) {
    // The sum is made in 64 bits so that it can't overflow before the clamp: 2147483600 moved by
    // 100 stops at 2147483647.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t(edge) + by, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

const StripFacts& stripFacts(StripKind kind) {
    // at() throws std::out_of_range for a kind past the table's end.
    return kFacts.at(std::size_t(kind));
}

StripCells measureStrip(QSize size, int cells) {
    // Divided as doubles, so that the half pixel survives to be rounded: 235 / 10 is 23.5 here,
    // but would be 23 in whole numbers.
    return {toInt16(SkinNumbers::roundHalfEven(double(size.width()) / cells)),
            toInt16(size.height())};
}

const QString& stripName(const CGlanceway& skin, StripKind kind) {
    switch (kind) {
    case StripKind::Toolbar:
        return skin.ImagesToolbar();
    case StripKind::SecondBar:
        return skin.ImagesSecondBar();
    case StripKind::POOM:
        return skin.ImagesPOOM();
    case StripKind::PageSelect:
        break;
    }
    return skin.ImagesPageSelect();
}

void setStripName(CGlanceway& skin, StripKind kind, const QString& name) {
    switch (kind) {
    case StripKind::Toolbar:
        return skin.SetImagesToolbar(name);
    case StripKind::SecondBar:
        return skin.SetImagesSecondBar(name);
    case StripKind::POOM:
        return skin.SetImagesPOOM(name);
    case StripKind::PageSelect:
        return skin.SetImagesPageSelect(name);
    }
}

StripCells stripCells(const CGlanceway& skin, StripKind kind) {
    switch (kind) {
    case StripKind::Toolbar:
        return {skin.ImagesToolbarWidth(), skin.ImagesToolbarHeight()};
    case StripKind::SecondBar:
        return {skin.ImagesSecondBarWidth(), skin.ImagesSecondBarHeight()};
    case StripKind::POOM:
        return {skin.ImagesPOOMWidth(), skin.ImagesPOOMHeight()};
    case StripKind::PageSelect:
        break;
    }
    return {skin.ImagesPageSelectWidth(), skin.ImagesPageSelectHeight()};
}

// Points into the skin, so applyStripCells changes the skin by writing through it.
CRect* stripArea(CGlanceway& skin, StripKind kind) {
    switch (kind) {
    case StripKind::Toolbar:
        return &skin.RectToolbar1();
    case StripKind::SecondBar:
        return &skin.RectToolbar2();
    case StripKind::PageSelect:
        return &skin.RectPageSelect();
    case StripKind::POOM:
        break;
    }
    return nullptr;
}

void applyStripCells(CGlanceway& skin, StripKind kind, StripCells cells) {
    switch (kind) {
    case StripKind::Toolbar:
        skin.SetImagesToolbarWidth(cells.width);
        skin.SetImagesToolbarHeight(cells.height);
        break;
    case StripKind::SecondBar:
        skin.SetImagesSecondBarWidth(cells.width);
        skin.SetImagesSecondBarHeight(cells.height);
        break;
    case StripKind::POOM:
        skin.SetImagesPOOMWidth(cells.width);
        skin.SetImagesPOOMHeight(cells.height);
        break;
    case StripKind::PageSelect:
        skin.SetImagesPageSelectWidth(cells.width);
        skin.SetImagesPageSelectHeight(cells.height);
        break;
    }
    // Passed over for POOM, which has no area. Toolbar cells of 22 by 20 with Left 10 and Top 4
    // give Right 10 + 22 * 5 = 120 and Bottom 24.
    if (CRect* area = stripArea(skin, kind)) {
        area->Right = moved(area->Left, std::int64_t(cells.width) * stripFacts(kind).areaCells);
        area->Bottom = moved(area->Top, cells.height);
    }
}

const QImage& builtinStrip(const BuiltinArt& art, StripKind kind) {
    switch (kind) {
    case StripKind::Toolbar:
        return art.ToolbarStrip();
    case StripKind::SecondBar:
        return art.SecondBarStrip();
    case StripKind::POOM:
        return art.POOMStrip();
    case StripKind::PageSelect:
        break;
    }
    // PageSelect breaks out of the switch to here, so that every path returns a picture.
    return art.PageSelectStrip();
}
