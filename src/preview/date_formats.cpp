/*
 * Writes dates and times in the device's list style, and finds a day whose month and weekday names
 * are the widest in a locale. For that, dayWithLongestNames chains two searches: longestNames
 * measures the month and weekday names separately, then firstDayWith steps day by day from the
 * given date until both fall together.
 */
#include "preview/date_formats.h"

#include "preview/label_text.h"
#include "preview/preview_scene.h"

#include <QFontMetricsF>

namespace DateFormats {

namespace {

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString clockTime(QTime t, SampleClock clock) {
    if (clock == SampleClock::TwentyFourHour)
        return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute());
    // Hours 0 and 12 both become 12, so 00:05 gives "12:05A" and 12:05 gives "12:05P".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(t.minute()) +
           QLatin1Char(t.hour() < 12 ? 'A' : 'P');
}

// The one of `count` names (from 1) that is widest in `metrics`.
template <class Name> int widest(int count, const QFontMetricsF& metrics, Name name) {
    int best = 1;
    qreal bestWidth = -1;
    for (int i = 1; i <= count; ++i) {
        const qreal w = metrics.horizontalAdvance(name(i));
        // Strictly wider, so among names of equal width the lowest number wins.
        if (w > bestWidth) {
            best = i;
            bestWidth = w;
        }
    }
    return best;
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

QString timeRange(QTime start, QTime end, SampleClock clock) {
    return clockTime(start, clock) + QLatin1Char('-') + clockTime(end, clock);
}

LongestNames longestNames(const QLocale& locale) {
    const QFontMetricsF metrics(LabelText::font(SceneFont{QStringLiteral("Tahoma"), 8, true}));
    return {widest(12, metrics, [&](int m) { return locale.monthName(m, QLocale::LongFormat); }),
            widest(7, metrics, [&](int d) { return locale.dayName(d, QLocale::LongFormat); })};
}

QDate firstDayWith(QDate from, LongestNames names) {
    // Each weekday comes in every month: the day lies within a year and a
    // month.
    QDate day = from;
    // A match on `from` itself takes no step. If names holds a month or weekday that no date has,
    // the limit ends the search and the day 400 days after `from` is returned unmatched.
    for (int i = 0; i < 400 && (day.month() != names.month || day.dayOfWeek() != names.weekday);
         ++i)
        day = day.addDays(1);
    return day;
}

QDate dayWithLongestNames(QDate from, const QLocale& locale) {
    return firstDayWith(from, longestNames(locale));
}

} // namespace DateFormats
