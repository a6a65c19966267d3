/*
 * Checks two small document values: a rectangle that reads and writes itself as four
 * comma-separated numbers, and a colour that packs into one integer. The rectangle's refusals and
 * roundings sit in a table of rows, and one parameterised body runs each row against a fresh
 * rectangle with the same starting edges. The colour checks compare packed integers and the
 * colours a new set starts with.
 */
#include "document/color.h"
#include "document/document_texts.h"
#include "document/rect.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(CRect, NewRectReadsAllZero) {
    EXPECT_EQ(CRect().StringVal(), "0,0,0,0");
}

TEST(CRect, StringValWritesNegativeEdgesWithMinus) {
    EXPECT_EQ(CRect(-5, 45, 235, -1).StringVal(), "-5,45,235,-1");
}

struct RectTextCase {
    const char* text;
    bool accepted;
    CRect after; // the rectangle after the write, starting from 1,2,3,4
    // Left empty when a row does not pin the wording; the body then skips the comparison of
    // reasons.
    QString reason;
};

// GoogleTest finds this overload through the type's own namespace and uses it to show the row by
// its text.
void PrintTo(const RectTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CRectSetStringVal : public ::testing::TestWithParam<RectTextCase> {};

TEST_P(CRectSetStringVal, AcceptsOrRefusesLeavingTheRectAlone) {
    const RectTextCase& c = GetParam();
    CRect r(1, 2, 3, 4);
    const Outcome result = r.SetStringVal(QString::fromUtf8(c.text));
    EXPECT_EQ(result.ok(), c.accepted) << c.text;
    // A refused write must change no edge at all, so those rows expect the starting 1,2,3,4 back.
    EXPECT_EQ(r, c.after) << c.text;
    if (!c.reason.isEmpty()) {
        EXPECT_EQ(result.reason(), c.reason);
    }
}

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Equal edges are accepted,
// so only a strictly larger left or top is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CRectSetStringVal,
    ::testing::Values(
        RectTextCase{"5,45,235,265", true, CRect(5, 45, 235, 265), {}},
        // 9 is less than 10 as numbers, though not as text.
        RectTextCase{"9,0,10,5", true, CRect(9, 0, 10, 5), {}},
        RectTextCase{"7,7,7,7", true, CRect(7, 7, 7, 7), {}},
        RectTextCase{"12.5,13.5,20,20", true, CRect(12, 14, 20, 20), {}},
        RectTextCase{"10,0,9,5", false, CRect(1, 2, 3, 4), DocumentTexts::kLeftLargerThanRight},
        RectTextCase{"0,10,5,9", false, CRect(1, 2, 3, 4), DocumentTexts::kTopLargerThanBottom},
        // The order is checked on the numbers as written, not as rounded.
        RectTextCase{"10.4,0,10.2,5", false, CRect(1, 2, 3, 4),
                     DocumentTexts::kLeftLargerThanRight},
        RectTextCase{"0,5.4,9,5.2", false, CRect(1, 2, 3, 4), DocumentTexts::kTopLargerThanBottom},
        RectTextCase{"10.2,5.4,10.4,5.6", true, CRect(10, 5, 10, 6), {}},
        RectTextCase{"1,2,3", false, CRect(1, 2, 3, 4), {}},
        RectTextCase{"a,2,3,4", false, CRect(1, 2, 3, 4), {}},
        RectTextCase{"", false, CRect(1, 2, 3, 4), {}},
        RectTextCase{"0,0,99999999999,5", false, CRect(1, 2, 3, 4), {}}));

// Red is the lowest byte, then green times 256, then blue times 65536. Each component is clamped
// first, so 300 packs as 255 and (-5, 10, -300) as 2560.
TEST(CColor, PacksComponentsHeldToAByte) {
    struct {
        CColor c;
        std::int32_t packed;
    } const cases[] = {
        {CColor(0, 0, 0), 0},
        {CColor(64, 128, 192), 64 + 256 * 128 + 65536 * 192},
        {CColor(300, 0, 0), 255},
        {CColor(255, 0, 0), 255},
        // Components come from files unchecked; a negative one counts as 0.
        {CColor(-5, 10, -300), 256 * 10},
        {CColor(1000, 1000, 1000), 0xFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.c.GetColorLong(), c.packed) << c.c.R << "," << c.c.G << "," << c.c.b;
}

TEST(CColorEx, NewSetHasTheDeviceDefaults) {
    const CColorEx set;
    EXPECT_EQ(set.High, CColor(255, 0, 0));
    EXPECT_EQ(set.Low, CColor(0, 0, 192));
    EXPECT_EQ(set.Normal, CColor(0, 0, 0));
    EXPECT_EQ(set.Header, CColor(0, 0, 0));
    EXPECT_FALSE(set.HasBeenDefined);
}
