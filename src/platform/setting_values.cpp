#include "platform/setting_values.h"

#include "document/skin_numbers.h"

#include <cmath>

namespace {

// A decimal number in the C locale, blanks around it ignored; none for text,
// infinities and NaN.  Stored settings are read as the toolkit converts
// numbers, so "1e3" is a thousand here.
std::optional<double> parseDecimal(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

QString settingFromBool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> settingToBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto n = parseDecimal(t))
        return *n != 0.0;
    return std::nullopt;
}

std::optional<std::int32_t> settingToWholeNumber(const QString& text) {
    if (const auto v = parseDecimal(text))
        return SkinNumbers::roundToInt32(*v);
    return std::nullopt;
}
