#include "platform/setting_values.h"

#include <cmath>
#include <limits>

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

std::optional<double> parseDecimal(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int32_t> roundHalfEven(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    double r = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        r = 2.0 * std::round(value / 2.0);
    if (r < double(std::numeric_limits<std::int32_t>::min()) ||
        r > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(r);
}

std::optional<std::int32_t> settingToWholeNumber(const QString& text) {
    if (const auto v = parseDecimal(text))
        return roundHalfEven(*v);
    return std::nullopt;
}
