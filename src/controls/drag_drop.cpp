#include "controls/drag_drop.h"

#include "document/glanceway.h"

namespace DragDrop {

CRect* areaRect(CGlanceway& skin, int area) {
    switch (area) {
    case 0:
        return skin.DividedToolbar() ? &skin.RectTool1Agenda() : &skin.RectToolbar1();
    case 1:
        return &skin.RectToolbar2();
    case 2:
        return &skin.RectPageSelect();
    case 3:
        return &skin.RectOptionButton();
    case 4:
        return &skin.TextDate().Location;
    case 5:
        return &skin.RectMain();
    case 6:
        return &skin.TextToolbar().Location;
    case 7:
        return &skin.RectTool1Mail();
    case 8:
        return &skin.RectTool1Tasks();
    case 9:
        return &skin.RectTool1Launcher();
    case 10:
        return &skin.RectTool1MyGlance();
    default:
        return nullptr;
    }
}

void applyDrop(CRect& r, QPoint corner) {
    // Computed in 64 bits: a skin's edges are unchecked and may be anywhere.
    const qint64 L = corner.x();
    const qint64 T = corner.y();
    r.Right = static_cast<std::int32_t>(r.Right + L - r.Left);
    r.Bottom = static_cast<std::int32_t>(r.Bottom + T - r.Top);
    r.Left = corner.x();
    r.Top = corner.y();
}

} // namespace DragDrop
