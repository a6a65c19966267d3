#pragma once

#include <cstdint>
#include <optional>
#include <QString>

// Conversions between stored texts and the Boolean and number values kept in
// them.  A text that does not convert gives no value, and the caller takes
// its default, as for a missing one.

// "True" or "False".
QString settingFromBool(bool value);
// "True" and "False" in any letter case; a number is false when 0 and true
// otherwise.  Blanks around the text are ignored.
std::optional<bool> settingToBool(const QString& text);

// The nearest whole number, halves to even ("2.5" gives 2); none for a text
// that is not a number or lies outside the 32-bit range.
std::optional<std::int32_t> settingToWholeNumber(const QString& text);
