/*
 * Checks the caption string and the geometry of a tab strip without a widget. One test reads and
 * replaces single fields of a text separated by "|"; the others lay such a text out as left edges
 * and widths, then ask which tab lies at a position. A made-up text measure takes the place of a
 * font, so the expected pixels can be worked out by hand.
 */
#include "controls/light_tab_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionFields, ReadAndReplaceOneField) {
    struct Case {
        const char* captions;
        int index;
        const char* field;
        const char* text;
        const char* after;
    };
    // Writing past the last field fills the gap with empty captions: field 4 of three captions
    // leaves field 3 empty, hence "Tab2||Far|". A text without a closing separator stays without
    // one, but an empty text gains it.
    const Case cases[] = {
        {"Tab0|Tab1|Tab2|", 1, "Tab1", "Mail", "Tab0|Mail|Tab2|"},
        {"Tab0|Tab1|Tab2|", 0, "Tab0", "", "|Tab1|Tab2|"},
        {"Tab0|Tab1|Tab2|", 2, "Tab2", "Last one", "Tab0|Tab1|Last one|"},
        {"Tab0|Tab1|Tab2|", 4, "", "Far", "Tab0|Tab1|Tab2||Far|"},
        {"A|B", 1, "B", "C", "A|C"},
        {"", 0, "", "Only", "Only|"},
        // The separator cannot be part of a caption.
        {"Tab0|Tab1|", 1, "Tab1", "a|b", "Tab0|ab|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.captions) + " @" + std::to_string(c.index));
        const QString captions = QString::fromUtf8(c.captions);
        EXPECT_EQ(captionField(captions, c.index), QString::fromUtf8(c.field));
        const QString after = withCaptionField(captions, c.index, QString::fromUtf8(c.text));
        EXPECT_EQ(after, QString::fromUtf8(c.after));
        // Reading back gives the text as it was stored, so the separator is taken out here too:
        // "a|b" comes back as "ab".
        EXPECT_EQ(captionField(after, c.index), QString(c.text).remove('|'));
    }
}

// Ten pixels a character and a half: widths come out fractional.
double fakeWidth(const QString& s) {
    return 10.5 * double(s.size());
}

TEST(TabLayout, EachTabIsItsTextWidthPlus15AndFollowsTheLast) {
    const TabLayout t = layoutTabs("A|BB|CCC|DDDD|", 3, fakeWidth);
    EXPECT_EQ(t.count, 3);
    const int widths[] = {26, 36, 47, 57}; // 10.5+15 = 25.5 rounds to 26, 21+15, 31.5+15, 42+15
    // Each tab starts where the last one ends: 2, 28, 64, 111. The loop runs one tab past the
    // count of 3, since the hidden tabs are laid out as well.
    int left = 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.left[std::size_t(i)], left) << i;
        EXPECT_EQ(t.width[std::size_t(i)], widths[i]) << i;
        left += widths[i];
    }
    // Fields the string does not have are empty captions.
    EXPECT_EQ(t.width[9], 15);
    // The count is held to 0 to 10, however few captions the text has.
    EXPECT_EQ(layoutTabs("A|", 12, fakeWidth).count, 10);
    EXPECT_EQ(layoutTabs("A|", -1, fakeWidth).count, 0);
}

TEST(TabLayout, HitTestingGivesABoundaryToTheTabOnItsLeft) {
    const TabLayout t = layoutTabs("A|BB|CCC|", 3, fakeWidth);
    // Tabs: [2,28) [28,64) [64,111)
    const std::pair<int, int> cases[] = {
        {-5, -1}, {2, -1}, {3, 0},   {27, 0},  {28, 0},   {29, 1},
        {64, 1},  {65, 2}, {110, 2}, {111, 2}, {112, -1}, {500, -1},
    };
    // A tab takes the positions above its left edge up to and including its right edge, so 28 is
    // tab 0, 111 is still tab 2, and 2 belongs to none.
    for (const auto& [x, tab] : cases)
        EXPECT_EQ(tabAt(t, x), tab) << "x = " << x;
    // Position 10 would lie in the first tab, but a count of 0 shows no tab to hit.
    EXPECT_EQ(tabAt(layoutTabs("A|", 0, fakeWidth), 10), -1);
}

} // namespace
