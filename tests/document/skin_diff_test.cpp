// What differs between two skins in their values and the author's lines.
#include "document/author_lines.h"
#include "document/glanceway.h"
#include "document/line_match.h"
#include "document/new_skin.h"
#include "document/skin_diff.h"
#include "document/skin_members.h"
#include "document/skin_reader.h"

#include "skin_text_builder.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<std::pair<int, int>>;
using SkinDiff::ListChange;
using Kind = ListChange::Kind;

// Makes each character one list entry, so that "abc" stands for a list of three names and "" for
// an empty list.
QStringList letters(const char* s) {
    QStringList out;
    for (; *s; ++s)
        out.append(QString(QLatin1Char(*s)));
    return out;
}

CGlanceway newSkin() {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    return skin;
}

// Writes each change as "name old > new" in the order members() returns them, so comparing the
// lists checks the order as well.
QStringList memberLines(const CGlanceway& a, const CGlanceway& b) {
    QStringList lines;
    for (const SkinDiff::MemberChange& c : SkinDiff::members(a, b))
        lines.append(c.member->name + QLatin1Char(' ') + c.a + QStringLiteral(" > ") + c.b);
    return lines;
}

} // namespace

TEST(LineMatch, KeepsTheLongestRunTheListsShareInOrder) {
    // Each pair holds an index in a and the index of the equal entry in b, both rising. From
    // "abcd" to "acbd" either b or c could stay, but not both; {2, 1} says that c does. In "aab"
    // against "ab" the first a is the one matched, so index 1 of a is missing.
    const struct {
        const char* a;
        const char* b;
        Pairs kept;
    } cases[] = {
        {"", "", {}},
        {"abc", "abc", {{0, 0}, {1, 1}, {2, 2}}},
        {"abc", "", {}},
        {"abc", "axc", {{0, 0}, {2, 2}}},
        {"abcd", "acbd", {{0, 0}, {2, 1}, {3, 3}}},
        {"xab", "abx", {{1, 0}, {2, 1}}},
        {"aab", "ab", {{0, 0}, {2, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineMatch::commonEntries(letters(c.a), letters(c.b)), c.kept)
            << c.a << " / " << c.b;
}

// Beyond what is matched in full, a long list with a few changes still keeps
// everything else, and one that shares nothing is done at once.
TEST(LineMatch, LongListsKeepWhatTheyShare) {
    QStringList a;
    for (int i = 0; i < 6000; ++i)
        a.append(QStringLiteral("line %1").arg(i));
    QStringList b = a;
    b[100] = QStringLiteral("changed");
    b.removeAt(3000);
    b.insert(5000, QStringLiteral("new"));
    b.move(10, 4000);
    const Pairs kept = LineMatch::commonEntries(a, b);
    EXPECT_EQ(kept.size(), 6000u - 3);
    for (const auto& [i, j] : kept)
        ASSERT_EQ(a[i], b[j]);

    QStringList other;
    for (int i = 0; i < 6000; ++i)
        other.append(QStringLiteral("other %1").arg(i));
    // Comparing every entry with every other would take 36 million steps for these two lists.
    EXPECT_TRUE(LineMatch::commonEntries(a, other).empty());
}

TEST(SkinDiff, BackgroundsAddedRemovedAndMoved) {
    // A change gives the name, its index in a and its index in b, with -1 on the side that lacks
    // it. Removals come first, then additions and moves by their place in b. From "abc" to "cbx" b
    // and c cannot both stay in order; b is at index 1 in both lists, so c is the one told as
    // moved, from 2 to 0.
    const struct {
        const char* a;
        const char* b;
        std::vector<ListChange> changes;
    } cases[] = {
        {"abc", "abc", {}},
        {"ab", "abc", {{Kind::Added, "c", -1, 2}}},
        {"abc", "ac", {{Kind::Removed, "b", 1, -1}}},
        {"abc", "cab", {{Kind::Moved, "c", 2, 0}}},
        // What stays in its place is kept, not what moved.
        {"abc",
         "cbx",
         {{Kind::Removed, "a", 0, -1}, {Kind::Moved, "c", 2, 0}, {Kind::Added, "x", -1, 2}}},
        {"abcd",
         "xbda",
         {{Kind::Removed, "c", 2, -1}, {Kind::Added, "x", -1, 0}, {Kind::Moved, "a", 0, 3}}},
        // A name twice: only the one too many is removed.
        {"aba", "ab", {{Kind::Removed, "a", 2, -1}}},
    };
    for (const auto& c : cases) {
        const std::vector<ListChange> got = SkinDiff::backgrounds(letters(c.a), letters(c.b));
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(got.size(), c.changes.size()) << c.a << " / " << c.b;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].kind, c.changes[k].kind) << c.a << " / " << c.b << " #" << k;
            EXPECT_EQ(got[k].name, c.changes[k].name) << c.a << " / " << c.b << " #" << k;
            EXPECT_EQ(got[k].a, c.changes[k].a) << c.a << " / " << c.b << " #" << k;
            EXPECT_EQ(got[k].b, c.changes[k].b) << c.a << " / " << c.b << " #" << k;
        }
    }
}

TEST(SkinDiff, MembersByTheirNamesInTheTablesOrder) {
    const CGlanceway a = newSkin();
    EXPECT_TRUE(SkinDiff::members(a, a).empty());

    CGlanceway b = a;
    // The edits are made in another order than the expected lines, so the result must follow the
    // table and not the order of the changes. Changing Top alone reports the whole rectangle as
    // one member, while the alignment is reported under its own dotted name.
    b.RectMain().Top = 40;
    b.TextDate().Align = QStringLiteral("Center");
    b.SetSkinName(QStringLiteral("Other"));
    EXPECT_EQ(memberLines(a, b),
              QStringList({"SkinName " + a.SkinName() + " > Other",
                           "RectMain 5,45,235,265 > 5,40,235,265",
                           "TextDate.Align " + a.TextDate().Align + " > Center"}));
}

// A plain colour set through its member changes the set the file keeps it
// in as well: one change.  A colour of the set alone is the set's change.
TEST(SkinDiff, APlainColourAndItsSetAreOneChange) {
    const CGlanceway a = newSkin();
    CGlanceway b = a;
    ASSERT_TRUE(findSkinMember(u"ColorHigh")->setFromText(b, QStringLiteral("1,2,3")).ok());
    // Read from a, which stays unchanged. The second half uses the same text for
    // ColorExNormal.High, so both members must show the same colour in a new skin.
    const QString before = findSkinMember(u"ColorHigh")->valueText(a);
    EXPECT_EQ(memberLines(a, b), QStringList({"ColorHigh " + before + " > 1,2,3"}));

    // Starts again from a, so the change made in b plays no part.
    CGlanceway c = a;
    ASSERT_TRUE(
        findSkinMember(u"ColorExNormal.High")->setFromText(c, QStringLiteral("1,2,3")).ok());
    EXPECT_EQ(memberLines(a, c), QStringList({"ColorExNormal.High " + before + " > 1,2,3"}));
}

// The count follows the list in a skin the editor wrote; it is told only
// where it says something of its own.
TEST(SkinDiff, TheBackgroundCountOnlyWhereItDoesNotFollowTheList) {
    const CGlanceway a = newSkin();
    CGlanceway b = a;
    // The list and its count grow together here, so members() must report nothing.
    ASSERT_TRUE(b.AddBackground(QStringLiteral("sky.bmp")).ok());
    EXPECT_TRUE(SkinDiff::members(a, b).empty());

    // A file whose count says three with one listed.
    const auto read = [](const char* count) {
        // Builds a skin from text that always lists one background, whatever count is passed in.
        // With 1 the count follows the list, with 3 it does not, and that is why the comparison
        // below reports "1 > 3".
        CGlanceway skin;
        const Outcome ok = SkinReader::read(
            skin, crlf({"[Name]", "SkinName = X", "[Bitmaps]", count, "BackgroundAll = sky.bmp",
                        "[Areas]", "[Text]", "[MainText]"}));
        // An ASSERT would not compile here, as it returns without a value from a lambda that has
        // to return a skin.
        EXPECT_TRUE(ok.ok()) << ok.reason();
        return skin;
    };
    EXPECT_EQ(memberLines(read("NbrBackgroundAll = 1"), read("NbrBackgroundAll = 3")),
              QStringList({"NbrBackgroundAll 1 > 3"}));
}

TEST(AuthorLines, CommentsAndUnknownLinesButNoEntriesNorFrame) {
    const QString text =
        crlf({"[Tallowick Glanceway Skin File v1.1]", "", "// mine  ", "[Name]", "SkinName = X",
              "  Extra = 1", "SkinName = second", "[Bitmaps]", "NbrBackgroundAll = 1",
              "BackgroundAll = a.bmp", "\t", "// the end"});
    std::vector<std::pair<int, QString>> got;
    for (const AuthorLines::Line& l : AuthorLines::of(text))
        got.emplace_back(l.number, l.text);
    EXPECT_EQ(got,
              (std::vector<std::pair<int, QString>>{
                  {3, "// mine"}, {6, "Extra = 1"}, {7, "SkinName = second"}, {12, "// the end"}}));
}

TEST(SkinDiff, AuthorLinesAsHunksWithTheirFileLines) {
    const QString a = crlf({"// one", "[Name]", "SkinName = A", "// two", "// three", "// four"});
    const QString b =
        crlf({"// one", "[Name]", "SkinName = B", "", "// two", "// 3", "// four", "// five"});
    EXPECT_TRUE(SkinDiff::authorLines(a, a).empty());
    const std::vector<SkinDiff::LineHunk> hunks = SkinDiff::authorLines(a, b);
    ASSERT_EQ(hunks.size(), 2u);
    EXPECT_EQ(hunks[0].lineA, 5);
    EXPECT_EQ(hunks[0].lineB, 6);
    EXPECT_EQ(hunks[0].removed, QStringList({"// three"}));
    EXPECT_EQ(hunks[0].added, QStringList({"// 3"}));
    // Only added: A's side names its line before the run.
    EXPECT_EQ(hunks[1].lineA, 6);
    // Here lineB is the added line itself, the eighth of b, while lineA points at "// four", the
    // sixth of a.
    EXPECT_EQ(hunks[1].lineB, 8);
    EXPECT_TRUE(hunks[1].removed.isEmpty());
    EXPECT_EQ(hunks[1].added, QStringList({"// five"}));
}
