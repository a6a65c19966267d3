#pragma once

#include <cstdint>
#include <optional>
#include <QStringView>

// Numbers as skin files and edit boxes spell them: optional blanks, an
// optional sign, decimal digits and an optional fractional part.  No
// exponent, no hexadecimal.  Where a whole number is needed, a fraction is
// rounded to the nearest whole number, halves to the even neighbour.
namespace SkinNumbers {

// The value as written; nothing when the text is not such a number.
std::optional<double> parse(QStringView text);

// The rounded value, or nothing when the text is not such a number.
std::optional<double> parseRounded(QStringView text);

// The same, held to the width of the target; nothing when it does not fit.
std::optional<std::int16_t> parseInt16(QStringView text);
std::optional<std::int32_t> parseInt32(QStringView text);

// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2).
double roundHalfEven(double x);

// roundHalfEven held to 32 bits; nothing outside that range or for a value
// that is no number.
std::optional<std::int32_t> roundToInt32(double x);

} // namespace SkinNumbers
