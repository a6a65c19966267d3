/*
 * Looks up a skin's colour sets by index, and picks a view's own set or the all-views fallback.
 */
#include "preview/color_sets.h"

#include "document/glanceway.h"

const CColorEx* GetColorEx(const CGlanceway& skin, int k) {
    if (k == kAllViewsColorSet)
        return &skin.ColorExNormal();
    if (k < colorSetIndex(View::Agenda))
        return nullptr;
    // A view's set is returned even while HasBeenDefined is false.
    if (const std::optional<View> v = viewFromIndex(k - colorSetIndex(View::Agenda)))
        return &viewColorSet(skin, *v);
    return nullptr;
}

const CColorEx& currentColorSet(const CGlanceway& skin, View view) {
    const CColorEx& own = viewColorSet(skin, view);
    return own.HasBeenDefined ? own : skin.ColorExNormal();
}
