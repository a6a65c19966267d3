#include "preview/date_formats.h"

namespace DateFormats {

namespace {

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString longDate(QDate date, const QLocale& locale) {
    // Numbers stay in plain digits whatever the locale; only names follow it.
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.monthName(date.month(), QLocale::LongFormat) + QStringLiteral(", ") +
           twoDigits(date.day()) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString monthDay(QDate date) {
    return twoDigits(date.month()) + QLatin1Char('.') + twoDigits(date.day());
}

} // namespace DateFormats
