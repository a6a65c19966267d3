/*
 * Normalises a background list by joining and splitting it, with a shortcut for lists without
 * tildes.
 */
#include "document/background_list.h"

#include <algorithm>

namespace BackgroundList {

QStringList rebuild(const QStringList& entries) {
    // Without tildes, joining and splitting only drops the leading empty entries.
    const bool anyTilde = std::any_of(entries.begin(), entries.end(), [](const QString& e) {
        // One tilde is enough to need the full path: "a~" and "b" join to "a~~~b", which splits
        // into "a" and "~b".
        return e.contains(QLatin1Char('~'));
    });
    if (!anyTilde) {
        qsizetype first = 0;
        while (first < entries.size() && entries[first].isEmpty())
            ++first;
        return entries.mid(first);
    }
    QString joined;
    for (const QString& entry : entries) {
        if (!joined.isEmpty())
            joined += QLatin1String("~~");
        joined += entry;
    }
    // Splitting an empty string would give one empty entry, not an empty list.
    if (joined.isEmpty())
        return {};
    return joined.split(QLatin1String("~~"));
}

} // namespace BackgroundList
