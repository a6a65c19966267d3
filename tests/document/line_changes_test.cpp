#include "document/line_changes.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <vector>

namespace {

std::vector<QStringView> viewsOf(const QStringList& lines) {
    return {lines.begin(), lines.end()};
}

// "a b c" as three lines; "_" stands for an empty line.
QStringList linesOf(const char* words) {
    QStringList lines = QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts);
    for (QString& line : lines)
        if (line == u"_")
            line.clear();
    return lines;
}

// The new lines each marked "=" (kept) or "+" (new), "^" before a kept line
// that has earlier lines gone from just before it.
std::string marks(const LineChanges& c) {
    std::string m;
    for (int i = 0; i < c.afterCount(); ++i) {
        if (c.removedBefore(i))
            m += '^';
        m += c.beforeOf(i) >= 0 ? '=' : '+';
    }
    return m;
}

} // namespace

TEST(LineChanges, MarksTheLinesAnUpdateChanges) {
    const struct {
        const char* before;
        const char* after;
        const char* marks;
    } cases[] = {
        {"a b c", "a b c", "==="},
        {"a b c", "a x c", "=+="},
        {"a b c", "a b x c", "==+="},
        {"a b c d", "a d", "=^="},
        {"a b c", "x a b c", "+==="},
        {"a b c", "a b c x", "===+"},
        {"", "a b", "++"},
        {"a b", "", ""},
        // Empty lines in a row become one; the runs around stay matched.
        {"h _ _ a _ _ b", "h _ a _ b", "==^=^=="},
        // Lines that occur more than once keep their order.
        {"x y x y x", "x x y x", "=^==="},
        {"a b c d e", "e d c b a", "^=++++"},
    };
    for (const auto& c : cases) {
        const QStringList before = linesOf(c.before);
        const QStringList after = linesOf(c.after);
        const LineChanges changes(viewsOf(before), viewsOf(after));
        EXPECT_EQ(marks(changes), c.marks) << c.before << " -> " << c.after;
        for (int i = 0; i < changes.afterCount(); ++i)
            if (const int was = changes.beforeOf(i); was >= 0) {
                EXPECT_EQ(before[was], after[i]);
                EXPECT_EQ(changes.afterOf(was), i);
            }
    }
}

TEST(LineChanges, AnEarlierLineIsPlacedWhereItIsOrWhereItWas) {
    const QStringList before = linesOf("a b c d e");
    const QStringList after = linesOf("a x c e");
    const LineChanges changes(viewsOf(before), viewsOf(after));
    const int expected[] = {0, 1, 2, 3, 3}; // x took b's place; d is gone, e follows
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(changes.placeOf(i), expected[i]) << before[i].toStdString();
}

// A long file with a change every few thousand lines among lines that repeat
// (empty lines, like comments) and lines that do not: every change is found
// and nothing else is marked.
TEST(LineChanges, FindsScatteredChangesInALongText) {
    QStringList before;
    for (int i = 0; i < 100000; ++i)
        before << (i % 3 == 0 ? QString() : QStringLiteral("line %1").arg(i));
    QStringList after = before;
    std::vector<int> changed;
    for (int i = 4001; i < 100000; i += 7919) {
        after[i] = QStringLiteral("changed %1").arg(i);
        changed.push_back(i);
    }
    after.removeAt(50001);
    after.insert(70000, QStringLiteral("inserted"));
    const LineChanges changes(viewsOf(before), viewsOf(after));
    int marked = 0;
    for (int i = 0; i < changes.afterCount(); ++i)
        marked += changes.beforeOf(i) < 0 ? 1 : 0;
    EXPECT_EQ(marked, int(changed.size()) + 1);
    EXPECT_EQ(changes.beforeOf(70000), -1);
    EXPECT_TRUE(changes.removedBefore(50001));
    EXPECT_EQ(changes.afterOf(99999), 99999);
}

// Two long texts with nothing in common are compared in time proportional to
// their length: every line is new.
TEST(LineChanges, TextsWithoutCommonLinesAreAllChanged) {
    QStringList before;
    QStringList after;
    for (int i = 0; i < 50000; ++i) {
        before << QStringLiteral("old %1").arg(i % 2);
        after << QStringLiteral("new %1").arg(i % 2);
    }
    const LineChanges changes(viewsOf(before), viewsOf(after));
    for (int i = 0; i < changes.afterCount(); ++i)
        ASSERT_EQ(changes.beforeOf(i), -1) << i;
}
