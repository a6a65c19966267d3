#include "check/area_slots.h"

#include "check/check_texts.h"
#include "document/area_members.h"
#include "document/glanceway.h"
#include "document/skin_members.h"

#include <algorithm>

std::vector<AreaSlot> areaSlots(const CGlanceway& s) {
    std::vector<AreaSlot> list;
    for (const SkinMember* m : areaMembers()) {
        if (!areaInUse(*m, s.DividedToolbar()))
            continue;
        const bool caption = !m->group.isEmpty();
        const QString key = SkinLineIndex::keyName(*m->key).toString();
        // The option button is a place to tap: the device paints nothing there.
        list.push_back({m->name, caption ? CheckTexts::kCaptionNamed.arg(key) : key, m->rect(s),
                        m->area != Area::OptionButton, caption});
    }
    // The toolbar, whole or divided, first.
    std::stable_partition(list.begin(), list.end(), [](const AreaSlot& a) {
        const SkinMember* m = findSkinMember(a.member);
        return m->toolbarButton || m->area == Area::Toolbar;
    });
    return list;
}
