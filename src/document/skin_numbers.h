#pragma once

#include <cstdint>
#include <optional>
#include <QStringView>

// Numbers as skin files and edit boxes spell them: optional blanks, an
// optional sign, decimal digits and an optional fractional part.  A fraction
// is rounded to the nearest whole number, halves to the even neighbour.
namespace SkinNumbers {

// The rounded value, or nothing when the text is not such a number.
std::optional<double> parseRounded(QStringView text);

// The same, held to the width of the target; nothing when it does not fit.
std::optional<std::int16_t> parseInt16(QStringView text);
std::optional<std::int32_t> parseInt32(QStringView text);

} // namespace SkinNumbers
