#include "preview/color_sets.h"

#include "document/glanceway.h"

const CColorEx* GetColorEx(const CGlanceway& skin, int k) {
    switch (k) {
    case 0:
        return &skin.ColorExNormal();
    case 1:
        return &skin.ColorExAgenda();
    case 2:
        return &skin.ColorExMail();
    case 3:
        return &skin.ColorExTasks();
    case 4:
        return &skin.ColorExLauncher();
    case 5:
        return &skin.ColorExMyGlance();
    default:
        return nullptr;
    }
}

const CColorEx& currentColorSet(const CGlanceway& skin, int view) {
    const CColorEx* own = GetColorEx(skin, view + 1);
    if (own != nullptr && own->HasBeenDefined)
        return *own;
    return skin.ColorExNormal();
}
