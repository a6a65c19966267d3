/*
 * Every whole number here takes one route: parse scans the text by hand, parseRounded rounds what
 * it finds, and fitted lets the result through only when the target type can hold it. A failure at
 * any step travels on as an empty optional. Nothing is kept between calls.
 */
#include "document/skin_numbers.h"

#include <cmath>
#include <limits>

namespace SkinNumbers {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

template <class Int> std::optional<Int> fitted(double v) {
    // The range is checked before the cast because converting a double that does not fit is
    // undefined. The negated form also refuses NaN, which fails both comparisons.
    if (!(v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(v);
}

template <class Int> std::optional<Int> parseAs(QStringView text) {
    const std::optional<double> v = parseRounded(text);
    if (!v)
        return std::nullopt;
    return fitted<Int>(*v);
}

} // namespace

std::optional<double> parse(QStringView text) {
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
    for (; i < end && isDigit(text[i]); ++i, ++digits)
        whole = whole * 10 + (text[i].unicode() - '0');
    if (i < end && text[i] == QLatin1Char('.')) {
        for (++i; i < end && isDigit(text[i]); ++i, ++digits) {
            scale /= 10;
            fraction += (text[i].unicode() - '0') * scale;
        }
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while ".", "-" and
    // "5 6" do not.
    if (digits == 0 || i != end)
        return std::nullopt;
    const double v = whole + fraction;
    // A very long run of digits can overflow to infinity.
    if (!std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

std::optional<double> parseRounded(QStringView text) {
    const std::optional<double> v = parse(text);
    if (!v)
        return std::nullopt;
    return roundHalfEven(*v);
}

std::optional<std::int16_t> parseInt16(QStringView text) {
    return parseAs<std::int16_t>(text);
}
std::optional<std::int32_t> parseInt32(QStringView text) {
    return parseAs<std::int32_t>(text);
}

double roundHalfEven(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5)
        return f + 1;
    if (d < 0.5)
        return f;
    // Exactly half: -2.5 has the floor -3, which is odd, so the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::optional<std::int32_t> roundToInt32(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    return fitted<std::int32_t>(roundHalfEven(x));
}

} // namespace SkinNumbers
