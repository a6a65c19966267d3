#include "cli/skin_json.h"

#include "document/glanceway.h"
#include "document/skin_members.h"

#include <QJsonArray>

namespace {

// Numbers and booleans as JSON's own; everything else in its text form.
QJsonValue jsonValue(const SkinMember& m, const CGlanceway& s) {
    switch (m.kind) {
    case MemberKind::Number:
        return m.number(s);
    case MemberKind::Boolean:
        return m.boolean(s);
    default:
        return m.valueText(s);
    }
}

} // namespace

QJsonObject skinToJson(const CGlanceway& s) {
    QJsonObject o;
    // The background list is not a member: set changes it by += and -=.
    o[QStringLiteral("NbrBackgroundAll")] = s.BackgroundCountMarker();
    o[QStringLiteral("Backgrounds")] = QJsonArray::fromStringList(s.Backgrounds());
    for (const SkinMember& m : skinMembers()) {
        if (m.group.isEmpty()) {
            o[m.name] = jsonValue(m, s);
            continue;
        }
        QJsonObject group = o[m.group].toObject();
        group[m.field()] = jsonValue(m, s);
        o[m.group] = group;
    }
    return o;
}
