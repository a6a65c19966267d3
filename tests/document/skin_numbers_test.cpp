/*
 * Pins how text and doubles become numbers for the skin format. parse keeps the fraction, while
 * parseRounded, parseInt16 and parseInt32 give whole numbers, and roundHalfEven and roundToInt32
 * start from a double. A refused input gives an empty result, so the tests check that a value is
 * there before they read it. The tests share no state and need no order.
 */
#include "document/skin_numbers.h"

#include "support/qt_printers.h"
#include <QString>

#include <gtest/gtest.h>

// A tie goes to the even neighbour, so 12.5 falls to 12 and 13.5 rises to 14. The digits on one
// side of the point may be missing.
TEST(SkinNumbers, RoundsHalvesToEven) {
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"0.5", 0}, {"1.5", 2}, {"2.4", 2},
        {"2.6", 3},   {" 7 ", 7},   {"+3", 3},    {"-0", 0},  {".5", 0},  {"5.", 5},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = SkinNumbers::parseRounded(QString::fromUtf8(text));
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
}

TEST(SkinNumbers, ParseGivesTheValueAsWritten) {
    const std::pair<const char*, double> cases[] = {
        {"2.5", 2.5}, {"  7 ", 7}, {"\t-12.25", -12.25}, {"300", 300}, {"+0.5", 0.5}, {"5.", 5},
    };
    for (const auto& [text, value] : cases) {
        const auto parsed = SkinNumbers::parse(QString::fromUtf8(text));
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
}

// Exponents, hex, "inf" and "nan" are refused although the C library's strtod takes them.
TEST(SkinNumbers, RefusesWhatIsNoNumber) {
    for (const char* text :
         {"", " ", "abc", "1x", "1,5", "--1", ".", "1.2.3", "0x10", "1e3", "1e1", "inf", "nan"}) {
        EXPECT_FALSE(SkinNumbers::parse(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(SkinNumbers::parseRounded(QString::fromUtf8(text))) << text;
    }
}

TEST(SkinNumbers, RoundsValuesHalfToEvenAndHoldsThemTo32Bits) {
    const std::pair<double, double> halves[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {2.4999, 2}, {2.5001, 3}, {-0.2, 0},
    };
    for (const auto& [x, rounded] : halves)
        EXPECT_EQ(SkinNumbers::roundHalfEven(x), rounded) << x;
    // The range is checked after rounding: this one rounds down to 2^31 - 1 and fits.
    EXPECT_EQ(SkinNumbers::roundToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(SkinNumbers::roundToInt32(2147483647.5)) << "rounds to 2^31";
    // A tie just below the minimum still fits, because its even neighbour is -2^31 itself.
    EXPECT_EQ(SkinNumbers::roundToInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(SkinNumbers::roundToInt32(-2147483649.0));
    EXPECT_FALSE(SkinNumbers::roundToInt32(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(SkinNumbers::roundToInt32(std::numeric_limits<double>::quiet_NaN()));
}

TEST(SkinNumbers, HoldsValuesToTheirWidth) {
    EXPECT_EQ(SkinNumbers::parseInt16(u"32767"), 32767);
    EXPECT_EQ(SkinNumbers::parseInt16(u"-32768"), -32768);
    EXPECT_FALSE(SkinNumbers::parseInt16(u"32768"));
    EXPECT_FALSE(SkinNumbers::parseInt16(u"-32769"));
    EXPECT_EQ(SkinNumbers::parseInt32(u"32768"), 32768);
    EXPECT_EQ(SkinNumbers::parseInt32(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(SkinNumbers::parseInt32(u"2147483648"));
    // Too long even for 64 bits, so it must be refused and not wrap into range.
    EXPECT_FALSE(SkinNumbers::parseInt32(u"99999999999999999999999999"));
}
