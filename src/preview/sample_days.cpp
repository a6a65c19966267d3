/*
 * Picks the day a sample set is shown on: today itself, or a day with the language's longest
 * names, kept per locale and searched again when today changes.
 */
#include "preview/sample_days.h"

#include "preview/sample_sets.h"

#include <algorithm>

QDate SampleDays::dayOf(const SampleSet& set, QDate today, const QLocale& locale) {
    if (set.date == SampleDate::Today)
        return today;
    const QString name = locale.name();
    auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.locale == name; });
    if (it == kept_.end())
        it = kept_.insert(kept_.end(), {name, DateFormats::longestNames(locale), {}, {}});
    // A fresh entry's day is invalid, which starts its first search.
    if (it->today != today || !it->day.isValid()) {
        it->today = today;
        it->day = DateFormats::firstDayWith(today, it->names);
    }
    return it->day;
}
