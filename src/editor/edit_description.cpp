#include "editor/edit_description.h"

#include "document/glanceway.h"
#include "document/skin_members.h"
#include "editor/editor_texts.h"

#include <QList>

namespace {

using namespace EditorTexts;

EditDescription describeMember(const SkinMember& m, const CGlanceway& before,
                               const CGlanceway& after) {
    const QString& label = m.label;
    // Typing in a box is one step a word; every other edit is a step.
    const QString mergeKey = m.kind == MemberKind::Text ? m.name : QString();
    EditDescription d{kEditChange.arg(label), mergeKey, m.valueText(after)};
    if (m.kind == MemberKind::Rectangle) {
        const CRect& a = m.rect(before);
        const CRect& b = m.rect(after);
        const bool sameSize =
            a.Right - a.Left == b.Right - b.Left && a.Bottom - a.Top == b.Bottom - b.Top;
        d.text = (sameSize ? kEditMove : kEditResize).arg(label);
    } else if (m.kind == MemberKind::ImageName) {
        d.text = kEditChoose.arg(label);
    }
    return d;
}

// Whether the member holds the same value in both skins, compared as values:
// the text of every member of both, for every edit, would cost more than the
// rest of the edit.
bool sameValue(const SkinMember& m, const CGlanceway& a, const CGlanceway& b) {
    switch (m.kind) {
    case MemberKind::Text:
    case MemberKind::ImageName:
        return m.text(a) == m.text(b);
    case MemberKind::Number:
    case MemberKind::ListCount:
        return m.number(a) == m.number(b);
    case MemberKind::Boolean:
        return m.boolean(a) == m.boolean(b);
    case MemberKind::Rectangle:
        return m.rect(a) == m.rect(b);
    case MemberKind::Colour:
        return m.colour(a) == m.colour(b);
    case MemberKind::List:
        return m.entries(a) == m.entries(b);
    }
    return m.valueText(a) == m.valueText(b);
}

} // namespace

EditDescription describeEdit(const CGlanceway& before, const CGlanceway& after) {
    if (before.Backgrounds() != after.Backgrounds() ||
        before.BackgroundCountMarker() != after.BackgroundCountMarker()) {
        const qsizetype was = before.Backgrounds().size();
        const qsizetype now = after.Backgrounds().size();
        return {now > was   ? kEditAddBackground
                : now < was ? kEditRemoveBackground
                            : kEditMoveBackground,
                QString(), QString()};
    }
    // The list and its count were told apart above.
    QList<const SkinMember*> changed;
    for (const SkinMember& m : skinMembers())
        if (m.settable() && !sameValue(m, before, after))
            changed.append(&m);
    if (changed.size() == 1)
        return describeMember(*changed.front(), before, after);
    // Choosing a strip also sets its cells and its area: named by the strip.
    for (const SkinMember* m : changed)
        if (m->kind == MemberKind::ImageName)
            return {kEditChoose.arg(m->label), QString(), QString()};
    return {kEditSkin, QString(), QString()};
}
