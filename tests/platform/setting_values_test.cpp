/*
 * Checks how setting texts are read as booleans and whole numbers, where an empty optional means
 * the text is neither.
 */
#include "platform/setting_values.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingValues, BooleansAreTrueFalseOrANumber) {
    // A number counts as true when it is not zero, so 2.5 is true and 0.0 false.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true}, {"False", false}, {"TRUE", true}, {"false", false}, {" True ", true},
        {"0", false},   {"1", true},      {"-1", true},   {"2.5", true},    {"0.0", false},
        {"yes", {}},    {"", {}},         {"Truex", {}},  {"nan", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(settingToBool(QString::fromUtf8(text)), value) << '"' << text << '"';
    EXPECT_EQ(settingFromBool(true), "True");
    EXPECT_EQ(settingFromBool(false), "False");
    EXPECT_EQ(settingToBool(settingFromBool(false)), false);
}

TEST(SettingValues, WholeNumbersRoundHalvesToEven) {
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14. One past the 32-bit maximum
    // gives nothing. The minimum is written as a difference because 2147483648 does not fit an
    // int.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"12", 12},
        {"-200", -200},
        {" 7 ", 7},
        {"12.5", 12},
        {"13.5", 14},
        {"-2.5", -2},
        {"2.51", 3},
        {"1e3", 1000},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
        {"abc", {}},
        {"", {}},
        {"12px", {}},
        {"inf", {}},
        {"nan", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(settingToWholeNumber(QString::fromUtf8(text)), value) << '"' << text << '"';
}

} // namespace
