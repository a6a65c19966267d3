#include "controls/drag_drop.h"

#include "document/rect.h"

namespace DragDrop {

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
