/*
 * Checks the rules for changing one edge of a rectangle, either by a step of one or by a typed
 * number, with two tables of cases. Each test copies the starting rectangle, lets the rule change
 * the copy in place, and compares both the result and the report of which edges moved. With
 * autoSize on, moving the left or top edge carries the opposite edge along and keeps the size.
 * Steps stop at 0 and 300, while typed numbers may go beyond both. A change that is not allowed
 * leaves the whole rectangle as it was.
 */
#include "controls/rect_edge_rules.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct SpinCase {
    // Also used as the name of the generated test, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    // The numbers are left, top, right, bottom. Most rows leave the axis they do not test at 0.
    CRect start;
    RectEdge edge;
    bool up;
    bool autoSize;
    CRect expected;
};

// Lets googletest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const SpinCase& c) {
    return os << c.name;
}

class SpinRules : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinRules, MovesTheEdgesTheRuleAllows) {
    const SpinCase& c = GetParam();
    CRect r = c.start;
    const MovedEdges moved = spinEdge(r, c.edge, c.up, c.autoSize);
    EXPECT_EQ(r, c.expected);
    // What is reported as moved is exactly what changed.
    for (RectEdge e : {RectEdge::Left, RectEdge::Top, RectEdge::Right, RectEdge::Bottom}) {
        CRect before = c.start;
        // Checked in both directions: a carried edge must be reported too, and a step that was
        // stopped must report nothing.
        EXPECT_EQ(moved.has(e), edgeOf(before, e) != edgeOf(r, e)) << int(e);
    }
}

constexpr auto L = RectEdge::Left;
constexpr auto T = RectEdge::Top;
constexpr auto R = RectEdge::Right;
constexpr auto B = RectEdge::Bottom;
// The largest 32-bit coordinate. A right edge here cannot be carried one further, so the step is
// dropped as a whole and the left edge stays at 5 as well.
constexpr int kBig = std::numeric_limits<std::int32_t>::max();

// Without autoSize an edge stops at the opposite one: left 50 stays when right is 50. With it both
// move, to 51. The 300 limit looks only at the edge being stepped: left 299 goes to 300 and
// carries right from 320 to 321, but left 300 stays put. At 0 a step down moves nothing, not even
// the carried edge. Right and bottom carry nothing, whatever autoSize says, and right stops at 0
// even when left is -5.
INSTANTIATE_TEST_SUITE_P(
    Table, SpinRules,
    ::testing::Values(
        SpinCase{"left_up", {10, 0, 50, 0}, L, true, false, {11, 0, 50, 0}},
        SpinCase{"left_up_at_right", {50, 0, 50, 0}, L, true, false, {50, 0, 50, 0}},
        SpinCase{"left_up_auto_carries_right", {10, 0, 50, 0}, L, true, true, {11, 0, 51, 0}},
        SpinCase{"left_up_auto_when_equal", {50, 0, 50, 0}, L, true, true, {51, 0, 51, 0}},
        SpinCase{"left_up_at_300_auto", {300, 0, 340, 0}, L, true, true, {300, 0, 340, 0}},
        SpinCase{"left_up_auto_right_past_300", {299, 0, 320, 0}, L, true, true, {300, 0, 321, 0}},
        SpinCase{"left_up_auto_right_at_limit", {5, 0, kBig, 0}, L, true, true, {5, 0, kBig, 0}},
        SpinCase{"left_down", {10, 0, 50, 0}, L, false, false, {9, 0, 50, 0}},
        SpinCase{"left_down_auto", {10, 0, 50, 0}, L, false, true, {9, 0, 49, 0}},
        SpinCase{"left_down_at_0", {0, 0, 50, 0}, L, false, false, {0, 0, 50, 0}},
        SpinCase{"left_down_at_0_auto", {0, 0, 50, 0}, L, false, true, {0, 0, 50, 0}},
        SpinCase{"top_up", {0, 10, 0, 20}, T, true, false, {0, 11, 0, 20}},
        SpinCase{"top_up_at_bottom", {0, 20, 0, 20}, T, true, false, {0, 20, 0, 20}},
        SpinCase{"top_up_auto", {0, 10, 0, 20}, T, true, true, {0, 11, 0, 21}},
        SpinCase{"top_down_auto", {0, 10, 0, 20}, T, false, true, {0, 9, 0, 19}},
        SpinCase{"top_down_at_0", {0, 0, 0, 20}, T, false, true, {0, 0, 0, 20}},
        SpinCase{"right_up", {10, 0, 50, 0}, R, true, false, {10, 0, 51, 0}},
        SpinCase{"right_up_at_300", {10, 0, 300, 0}, R, true, true, {10, 0, 300, 0}},
        SpinCase{"right_down", {10, 0, 50, 0}, R, false, false, {10, 0, 49, 0}},
        SpinCase{"right_down_at_left", {50, 0, 50, 0}, R, false, true, {50, 0, 50, 0}},
        SpinCase{"right_down_at_0", {-5, 0, 0, 0}, R, false, false, {-5, 0, 0, 0}},
        SpinCase{"bottom_up", {0, 10, 0, 20}, B, true, false, {0, 10, 0, 21}},
        SpinCase{"bottom_up_at_300", {0, 10, 0, 300}, B, true, false, {0, 10, 0, 300}},
        SpinCase{"bottom_down_at_top", {0, 20, 0, 20}, B, false, false, {0, 20, 0, 20}},
        SpinCase{"bottom_down", {0, 10, 0, 20}, B, false, true, {0, 10, 0, 19}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommitCase {
    const char* name;
    CRect start;
    RectEdge edge;
    // A double, because the number is taken as typed, fraction included, and rounded to a whole
    // pixel by the rule.
    double value;
    bool autoSize;
    CommitRefusal refusal;
    CRect expected;
};

void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.name;
}

class CommitRules : public ::testing::TestWithParam<CommitCase> {};

TEST_P(CommitRules, TakesOrRefusesTheTypedValue) {
    const CommitCase& c = GetParam();
    CRect r = c.start;
    const CommitResult result = commitEdge(r, c.edge, c.value, c.autoSize);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(r, c.expected);
    // A refusal must report no moved edge and an accepted value at least one. That holds because
    // every accepted row changes its rectangle.
    EXPECT_EQ(result.moved.none(), c.refusal != CommitRefusal::None);
}

// With autoSize the left edge may pass the old right one: typing 100 over {10, 50} gives {100,
// 140}. Right and bottom are still checked against the opposite edge, so right 9 is refused at
// left 10 even with autoSize on. Halves round to the even number, 12.5 to 12 and 13.5 to 14, while
// 12.51 goes to 13. A result that does not fit in 32 bits is refused, also when only the carried
// edge would overflow: kBig - 5 plus 10.
INSTANTIATE_TEST_SUITE_P(
    Table, CommitRules,
    ::testing::Values(
        CommitCase{"left_past_right",
                   {10, 0, 50, 0},
                   L,
                   60,
                   false,
                   CommitRefusal::LeftAboveRight,
                   {10, 0, 50, 0}},
        CommitCase{
            "left_equal_right", {10, 0, 50, 0}, L, 50, false, CommitRefusal::None, {50, 0, 50, 0}},
        // The check uses the number as typed, before rounding.
        CommitCase{"left_half_past_right",
                   {10, 0, 50, 0},
                   L,
                   50.4,
                   false,
                   CommitRefusal::LeftAboveRight,
                   {10, 0, 50, 0}},
        CommitCase{"left_auto_carries_right",
                   {10, 0, 50, 0},
                   L,
                   100,
                   true,
                   CommitRefusal::None,
                   {100, 0, 140, 0}},
        CommitCase{"left_auto_below_zero",
                   {10, 0, 50, 0},
                   L,
                   -20,
                   true,
                   CommitRefusal::None,
                   {-20, 0, 20, 0}},
        CommitCase{"left_auto_right_overflows",
                   {0, 0, kBig - 5, 0},
                   L,
                   10,
                   true,
                   CommitRefusal::OutOfRange,
                   {0, 0, kBig - 5, 0}},
        CommitCase{"top_past_bottom",
                   {0, 5, 0, 8},
                   T,
                   9,
                   false,
                   CommitRefusal::TopAboveBottom,
                   {0, 5, 0, 8}},
        CommitCase{"top_auto", {0, 5, 0, 8}, T, 9, true, CommitRefusal::None, {0, 9, 0, 12}},
        CommitCase{"right_below_left",
                   {10, 0, 50, 0},
                   R,
                   9,
                   true,
                   CommitRefusal::RightBelowLeft,
                   {10, 0, 50, 0}},
        CommitCase{
            "right_past_300", {10, 0, 300, 0}, R, 400, false, CommitRefusal::None, {10, 0, 400, 0}},
        CommitCase{"bottom_below_top",
                   {0, 5, 0, 8},
                   B,
                   4,
                   false,
                   CommitRefusal::BottomBelowTop,
                   {0, 5, 0, 8}},
        CommitCase{
            "bottom_equal_top", {0, 5, 0, 8}, B, 5, false, CommitRefusal::None, {0, 5, 0, 5}},
        CommitCase{"half_rounds_down_to_even",
                   {0, 0, 50, 0},
                   L,
                   12.5,
                   false,
                   CommitRefusal::None,
                   {12, 0, 50, 0}},
        CommitCase{"half_rounds_up_to_even",
                   {0, 0, 50, 0},
                   L,
                   13.5,
                   false,
                   CommitRefusal::None,
                   {14, 0, 50, 0}},
        CommitCase{"near_half_rounds_nearest",
                   {0, 0, 50, 0},
                   R,
                   12.51,
                   false,
                   CommitRefusal::None,
                   {0, 0, 13, 0}},
        CommitCase{"beyond_32_bits",
                   {0, 0, 50, 0},
                   R,
                   1e12,
                   false,
                   CommitRefusal::OutOfRange,
                   {0, 0, 50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
