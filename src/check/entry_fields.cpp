#include "check/entry_fields.h"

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
    qsizetype b = 0;
    qsizetype e = value.size();
    while (b < e && value[b] == QLatin1Char(' '))
        ++b;
    while (e > b && value[e - 1] == QLatin1Char(' '))
        --e;
    return value.mid(b, e - b);
}

bool hasSecondEquals(QStringView line) {
    const qsizetype first = line.indexOf(QLatin1Char('='));
    return first >= 0 && line.indexOf(QLatin1Char('='), first + 1) >= 0;
}

QStringList blankSeparated(QStringView line) {
    QStringList fields;
    QString field;
    bool inSeparator = false;
    for (const QChar c : line) {
        const bool separator =
            c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('=');
        if (separator) {
            if (!inSeparator) {
                fields.append(field);
                field.clear();
            }
            inSeparator = true;
        } else {
            field += c;
            inSeparator = false;
        }
    }
    fields.append(field);
    return fields;
}

} // namespace EntryFields
