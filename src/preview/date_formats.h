#pragma once

#include "preview/sample_choice.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Dates and times as the device writes them in its lists.
namespace DateFormats {

// Full weekday, full month, a comma, two-digit day and the year, in the
// locale's names: "Thursday July, 05 2001".
QString longDate(QDate date, const QLocale& locale);

// Two-digit month, a point and two-digit day: "07.05".
QString monthDay(QDate date);

// An appointment's time: "10:30A-11:00A" on a 12-hour clock, "10:30-11:00"
// on a 24-hour one.
QString timeRange(QTime start, QTime end, SampleClock clock);

// The month (1 to 12) and the weekday (1 Monday to 7) with the widest names
// of the locale in the font of the device's headings.
struct LongestNames {
    int month;
    int weekday;
};
LongestNames longestNames(const QLocale& locale);

// The first day, from `from` on, in that month and on that weekday.
QDate firstDayWith(QDate from, LongestNames names);

// The first day, from `from` on, whose weekday and month have the widest
// names of the locale.
QDate dayWithLongestNames(QDate from, const QLocale& locale);

} // namespace DateFormats
