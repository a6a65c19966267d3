#pragma once

#include "preview/date_formats.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <vector>

struct SampleSet;

// The day each sample set shows.  The widest weekday and month names of each
// language are kept: finding them measures every name, which a redraw on
// every keystroke should not do again.  Owned by whoever owns the preview.
class SampleDays {
public:
    QDate dayOf(const SampleSet& set, QDate today, const QLocale& locale);

private:
    struct Kept {
        QString locale;
        DateFormats::LongestNames names;
        // The last day found, and the today it was found from.
        QDate today;
        QDate day;
    };
    std::vector<Kept> kept_;
};
