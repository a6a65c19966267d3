#include "check/check_report.h"

#include <QJsonObject>

namespace SkinCheck {

QString problemLine(const Problem& p) {
    const QString place =
        p.line > 0 ? QStringLiteral("%1:%2").arg(p.file, QString::number(p.line)) : p.file;
    return QStringLiteral("%1: %2[%3]: %4").arg(place, severityName(p.severity), p.code, p.message);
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
        for (auto it = p.details.begin(); it != p.details.end(); ++it)
            o[it.key()] = it.value();
        array.append(o);
    }
    return array;
}

} // namespace SkinCheck
