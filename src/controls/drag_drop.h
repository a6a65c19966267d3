#pragma once

#include <QPoint>

class CGlanceway;
class CRect;

// Where a dropped area goes in the document.
namespace DragDrop {

// The rectangle that area i's handle moves: 0 the toolbar (the Agenda button
// of a divided toolbar), 1 second toolbar, 2 page selector, 3 option button,
// 4 date caption, 5 main area, 6 toolbar caption, 7 to 10 the Email, Tasks,
// Launcher and My Glance buttons.  nullptr for any other number.
CRect* areaRect(CGlanceway& skin, int area);

// Moves r so that its top-left corner is at corner, keeping its width and
// height.
void applyDrop(CRect& r, QPoint corner);

} // namespace DragDrop
