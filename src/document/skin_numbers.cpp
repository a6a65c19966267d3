#include "document/skin_numbers.h"

#include <cmath>
#include <limits>

namespace SkinNumbers {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

template <class Int> std::optional<Int> parseAs(QStringView text) {
    const std::optional<double> v = parseRounded(text);
    if (!v || *v < std::numeric_limits<Int>::min() || *v > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*v);
}

} // namespace

std::optional<double> parseRounded(QStringView text) {
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    int digits = 0;
    for (; i < end && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits)
        whole = whole * 10 + (text[i].unicode() - '0');
    if (i < end && text[i] == QLatin1Char('.')) {
        for (++i; i < end && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits) {
            scale /= 10;
            fraction += (text[i].unicode() - '0') * scale;
        }
    }
    if (digits == 0 || i != end)
        return std::nullopt;
    // Halves go to the even neighbour; anything else to the nearest.
    double rounded = std::floor(whole + fraction);
    const double rest = whole + fraction - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0))
        rounded += 1;
    if (!std::isfinite(rounded))
        return std::nullopt;
    return negative ? -rounded : rounded;
}

std::optional<std::int16_t> parseInt16(QStringView text) {
    return parseAs<std::int16_t>(text);
}
std::optional<std::int32_t> parseInt32(QStringView text) {
    return parseAs<std::int32_t>(text);
}

} // namespace SkinNumbers
