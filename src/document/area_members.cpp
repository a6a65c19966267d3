/*
 * Indexes the skin member table by area, once, and answers lookups from that index. It is built on
 * first use and keeps pointers into the table, so the table's entries must stay in place. Each
 * area has two slots, and the toolbar's divided state picks one.
 */
#include "document/area_members.h"

#include "document/glanceway.h"
#include "document/skin_members.h"

#include <array>
#include <vector>

namespace {

struct AreaTable {
    std::vector<const SkinMember*> members;
    // For each area: its member while the toolbar is whole, and while it is
    // divided.  Only the main toolbar's area has two; the others' one
    // member serves both.
    std::array<std::array<const SkinMember*, 2>, kAreaCount> byArea{};

    AreaTable() {
        for (const SkinMember& m : skinMembers()) {
            if (!m.area)
                continue;
            members.push_back(&m);
            auto& [whole, divided] = byArea[static_cast<std::size_t>(areaIndex(*m.area))];
            if (m.toolbarButton) {
                divided = &m;
                if (whole == nullptr)
                    whole = &m;
            } else {
                whole = &m;
                if (divided == nullptr || !divided->toolbarButton)
                    divided = &m;
            }
        }
    }
};

const AreaTable& table() {
    static const AreaTable areas;
    return areas;
}

} // namespace

std::span<const SkinMember* const> areaMembers() {
    return table().members;
}

const SkinMember& areaMember(Area a, bool dividedToolbar) {
    return *table().byArea[static_cast<std::size_t>(areaIndex(a))][dividedToolbar ? 1 : 0];
}

bool areaInUse(const SkinMember& member, bool dividedToolbar) {
    // A button alone in its area fills both slots, so the comparison below would hold even for a
    // whole toolbar; the flag must decide first.
    if (member.toolbarButton)
        return dividedToolbar;
    return !member.area || &areaMember(*member.area, dividedToolbar) == &member;
}

CRect& areaRect(CGlanceway& skin, Area a) {
    return areaMember(a, skin.DividedToolbar()).rect(skin);
}

const CRect& areaRect(const CGlanceway& skin, Area a) {
    return areaMember(a, skin.DividedToolbar()).rect(skin);
}
