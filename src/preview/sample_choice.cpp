/*
 * Turns names into enum values and back by position: a name's place in a blank-separated list is
 * the enumerator's value, so each list must keep its enum's order.
 */
#include "preview/sample_choice.h"

#include <QStringList>

// The first match wins: "BUSY" against kSampleSetNames gives 2, which is SampleSetId::Busy.
std::optional<int> indexOfName(const char* names, const QString& name) {
    const QStringList words = QString::fromLatin1(names).split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i)
        if (words[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// An index past the last name gives an empty string.
QString nameAt(const char* names, int index) {
    return QString::fromLatin1(names).section(QLatin1Char(' '), index, index);
}

std::optional<SampleSetId> sampleSetFromName(const QString& name) {
    const std::optional<int> i = indexOfName(kSampleSetNames, name);
    return i ? std::optional(static_cast<SampleSetId>(*i)) : std::nullopt;
}

QString sampleSetName(SampleSetId id) {
    return nameAt(kSampleSetNames, static_cast<int>(id));
}

std::optional<SampleClock> sampleClockFromName(const QString& name) {
    const std::optional<int> i = indexOfName(kSampleClockNames, name);
    return i ? std::optional(static_cast<SampleClock>(*i)) : std::nullopt;
}

QString sampleClockName(SampleClock clock) {
    return nameAt(kSampleClockNames, static_cast<int>(clock));
}
