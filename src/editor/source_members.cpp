/*
 * Translates between lines of the skin's text, entries of the member table and controls of the
 * window, by searching the table in its own order.
 */
#include "editor/source_members.h"

#include "document/area_members.h"
#include "document/glanceway.h"
#include "document/skin_members.h"

#include <QListWidget>

SourceMember memberOnLine(const SourceOutline& outline, int line, const CGlanceway& skin) {
    // Background lines are told apart by their index in the list, so they are settled before the
    // search by key.
    if (const int background = outline.backgroundAt(line); background >= 0)
        return {findSkinMember(u"Backgrounds"), background};
    const std::optional<SourceOutline::Key> key = outline.keyAt(line);
    if (!key)
        return {};
    for (const SkinMember& m : skinMembers()) {
        if (m.key != key)
            continue;
        // An area not in use with the present toolbar is replaced by the member that areaMember()
        // gives for it.
        if (m.area && !areaInUse(m, skin.DividedToolbar()))
            return {&areaMember(*m.area, skin.DividedToolbar())};
        return {&m};
    }
    return {};
}

int lineOfMember(const SourceOutline& outline, const SourceMember& m) {
    if (!m)
        return -1;
    if (m.member->kind == MemberKind::List)
        return outline.backgroundLine(m.index);
    return m.member->key ? outline.lineOf(*m.member->key) : -1;
}

SourceMember memberOfWidget(const QWidget* widget, int colourTab) {
    // Climbs from the widget through its parents, so that an inner part of a control leads to the
    // control the table names.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        const SkinMember* found = nullptr;
        for (const SkinMember& m : skinMembers()) {
            if (m.control != name)
                continue;
            if (m.kind == MemberKind::List) {
                const auto* list = qobject_cast<const QListWidget*>(w);
                if (list && list->currentRow() >= 0)
                    return {&m, list->currentRow()};
                continue;
            }
            // The first match stays as a fallback until one of the wanted colour set turns up.
            if (found == nullptr || (m.colourSet == colourTab && found->colourSet != colourTab))
                found = &m;
        }
        if (found != nullptr)
            return {found};
    }
    return {};
}
