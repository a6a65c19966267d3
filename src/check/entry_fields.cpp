/*
 * Cuts an entry line into its value or its fields by plain text search, without checking what the
 * values mean.
 */
#include "check/entry_fields.h"

#include "document/skin_text.h"

namespace EntryFields {

QString plainValue(QStringView line) {
    const qsizetype first = line.indexOf(QLatin1Char('='));
    if (first < 0)
        return {};
    qsizetype end = line.indexOf(QLatin1Char('='), first + 1);
    if (end < 0)
        end = line.size();
    QString value = line.mid(first + 1, end - first - 1).toString();
    value.remove(QLatin1Char('\t'));
    return SkinText::trimBlanks(value);
}

bool hasSecondEquals(QStringView line) {
    const qsizetype first = line.indexOf(QLatin1Char('='));
    return first >= 0 && line.indexOf(QLatin1Char('='), first + 1) >= 0;
}

// Blanks and tabs become "=" first, so one split handles all three. The key stays as field 0: "Key
// = 1,2,3 4,5,6" gives three fields, two of them colours.
QStringList blankSeparated(QStringView line) {
    QString text = line.toString();
    text.replace(QLatin1Char(' '), QLatin1Char('='));
    text.replace(QLatin1Char('\t'), QLatin1Char('='));
    return SkinText::collapseEquals(text).split(QLatin1Char('='));
}

} // namespace EntryFields
