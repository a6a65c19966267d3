#include "editor/member_controls.h"

#include "document/skin_members.h"

const SkinMember* memberNamed(const QString& name) {
    if (const SkinMember* m = findSkinMember(name))
        return m;
    // A group named as a whole ("TextDate") is shown where its first member is.
    for (const SkinMember& m : skinMembers())
        if (m.group == name)
            return &m;
    return nullptr;
}

MemberControl controlOfMember(const QString& member) {
    const SkinMember* m = memberNamed(member);
    if (m == nullptr)
        return {};
    return {m->control, m->colourSet};
}
