#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Dates as the device writes them in its lists.
namespace DateFormats {

// Full weekday, full month, a comma, two-digit day and the year, in the
// locale's names: "Thursday July, 05 2001".
QString longDate(QDate date, const QLocale& locale);

// Two-digit month, a point and two-digit day: "07.05".
QString monthDay(QDate date);

} // namespace DateFormats
