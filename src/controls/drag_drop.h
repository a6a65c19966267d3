#pragma once

#include <QPoint>

class CRect;

// Where a dropped area goes in the document; the area's rectangle is
// areaRect (document/area_members.h).
namespace DragDrop {

// Moves r so that its top-left corner is at corner, keeping its width and
// height.
void applyDrop(CRect& r, QPoint corner);

} // namespace DragDrop
