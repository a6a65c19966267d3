/*
 * Turns problems into text lines for a terminal or into a JSON array. A text line is escaped as a
 * whole once it is put together, which covers the file name and the message alike. The JSON gets
 * the strings as they are, since Qt's JSON writer does its own escaping. Neither form carries
 * Problem::edge.
 */
#include "check/check_report.h"

#include <algorithm>
#include <QJsonObject>

namespace SkinCheck {

namespace {

// C0, DEL and C1: what a terminal may take as a command.  A tab stays: skin
// lines are split by tabs, and a quoted line shows them as the author sees
// them.
bool isControl(char16_t c) {
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}

void appendEscaped(QString& out, char16_t c) {
    switch (c) {
    case u'\n':
        out += QLatin1String("\\n");
        return;
    case u'\r':
        out += QLatin1String("\\r");
        return;
    default:
        // Padded to two hex digits: 0x07 becomes "\x07" and 0x1B "\x1b".
        out += QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

QString withControlsEscaped(const QString& text) {
    // Text without a control character is returned as it is; otherwise the part before the first
    // one is copied whole and only the rest is looked at character by character.
    const auto first =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return isControl(c.unicode()); });
    if (first == text.cend())
        return text;
    QString out = text.left(first - text.cbegin());
    for (auto it = first; it != text.cend(); ++it) {
        if (isControl(it->unicode()))
            appendEscaped(out, it->unicode());
        else
            out += *it;
    }
    return out;
}

QString problemLine(const Problem& p) {
    const QString place =
        p.line > 0 ? QStringLiteral("%1:%2").arg(p.file, QString::number(p.line)) : p.file;
    // One arg call fills all four places in a single pass, so a "%1" inside a file name or message
    // is left alone.
    return withControlsEscaped(
        QStringLiteral("%1: %2[%3]: %4").arg(place, severityName(p.severity), p.code, p.message));
}

QJsonArray problemsToJson(const std::vector<Problem>& problems) {
    QJsonArray array;
    for (const Problem& p : problems) {
        QJsonObject o{{QStringLiteral("file"), p.file},
                      {QStringLiteral("line"), p.line > 0 ? QJsonValue(p.line) : QJsonValue()},
                      {QStringLiteral("severity"), severityName(p.severity)},
                      {QStringLiteral("code"), p.code},
                      {QStringLiteral("message"), p.message}};
        if (!p.member.isEmpty())
            o[QStringLiteral("member")] = p.member;
        if (p.index >= 0)
            o[QStringLiteral("index")] = p.index;
        array.append(o);
    }
    return array;
}

} // namespace SkinCheck
