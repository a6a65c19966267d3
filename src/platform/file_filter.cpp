#include "platform/file_filter.h"

#include <QRegularExpression>

namespace {

// "Images (*.jpg;*.gif)" -> "Images": Qt reads the patterns from the last
// parentheses, so the description's own copy of them has to go.
QString bareDescription(const QString& description) {
    static const QRegularExpression trailingParens(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString d = description;
    d.remove(trailingParens);
    d = d.trimmed();
    return d.isEmpty() ? description.trimmed() : d;
}

QStringList patternsOf(const QString& field) {
    QStringList lower;
    for (const QString& p : field.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        // A blank or a parenthesis would break Qt's reading of the filter.
        if (!t.isEmpty() && !t.contains(QLatin1Char(' ')) && !t.contains(QLatin1Char('(')) &&
            !t.contains(QLatin1Char(')')))
            lower.append(t);
    }
    QStringList all = lower;
    for (const QString& p : lower) {
        const QString upper = p.toUpper();
        if (upper != p && !all.contains(upper))
            all.append(upper);
    }
    return all;
}

} // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList fields = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QStringList patterns = patternsOf(fields[i + 1]);
        if (patterns.isEmpty())
            continue;
        out.append(bareDescription(fields[i]) + QLatin1String(" (") +
                   patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}
