#include "editor/edit_description.h"

#include "document/glanceway.h"
#include "document/skin_members.h"
#include "editor/editor_texts.h"

#include <QStringList>

namespace {

using namespace EditorTexts;

// The name a member goes by in the window; the member's own name where the
// window has none.
QString labelOf(const SkinMember& m) {
    for (const MemberLabel& l : kMemberLabels)
        if (m.name == QLatin1String(l.member))
            return l.label;
    // A colour set's colours go by their box's caption and the set's tab.
    if (m.group.startsWith(QLatin1String("ColorEx"))) {
        const QStringList tabs = kColorTabs.split(QLatin1Char('|'));
        const QStringList sets{
            QStringLiteral("ColorExNormal"),   QStringLiteral("ColorExAgenda"),
            QStringLiteral("ColorExMail"),     QStringLiteral("ColorExTasks"),
            QStringLiteral("ColorExLauncher"), QStringLiteral("ColorExMyGlance")};
        const QString tab = tabs.value(int(sets.indexOf(m.group)));
        const QString field = m.field();
        const QString caption = field == QLatin1String("Header")   ? kColorHeading
                                : field == QLatin1String("High")   ? kColorHigh
                                : field == QLatin1String("Normal") ? kColorNormal
                                : field == QLatin1String("Low")    ? kColorLow
                                                                   : kEnableColors;
        return kEditOfSet.arg(caption, tab);
    }
    return m.name;
}

EditDescription describeMember(const SkinMember& m, const CGlanceway& before,
                               const CGlanceway& after) {
    const QString label = labelOf(m);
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
        return m.number(a) == m.number(b);
    case MemberKind::Boolean:
        return m.boolean(a) == m.boolean(b);
    case MemberKind::Rectangle:
        return m.rect(a) == m.rect(b);
    case MemberKind::Colour:
        return m.colour(a) == m.colour(b);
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
    QList<const SkinMember*> changed;
    for (const SkinMember& m : skinMembers())
        if (!sameValue(m, before, after))
            changed.append(&m);
    if (changed.size() == 1)
        return describeMember(*changed.front(), before, after);
    // Choosing a strip also sets its cells and its area: named by the strip.
    for (const SkinMember* m : changed)
        if (m->kind == MemberKind::ImageName)
            return {kEditChoose.arg(labelOf(*m)), QString(), QString()};
    return {kEditSkin, QString(), QString()};
}
