#pragma once

#include "check/check_problem.h"
#include "document/rect.h"

#include <QString>
#include <vector>

class CGlanceway;

// The areas of the screen the device uses for a skin, with the name the file
// gives each: with a divided toolbar its five buttons, otherwise the one
// toolbar; the second toolbar, page selector, option button, main area and
// the two captions.
struct AreaSlot {
    QString member; // "RectMain", "TextDate.Location"
    QString name;   // "Main", "the Date caption"
    CRect rect;
    bool drawn; // the device paints into it (the option button is a place to tap)
    bool caption;
};

std::vector<AreaSlot> areaSlots(const CGlanceway& skin);

// The edge that leaves an area without width (or height): the right (or
// bottom) one must lie past its partner.
inline SkinCheck::Edge edgeOfNoArea(const CRect& r) {
    return r.Left >= r.Right ? SkinCheck::Edge::Right : SkinCheck::Edge::Bottom;
}
