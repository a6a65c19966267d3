#pragma once

#include "document/areas.h"

#include <span>

class CGlanceway;
class CRect;
struct SkinMember;

// The members that place an area of the screen, in the member table's order:
// the toolbars, page selector, option button and main area, the divided
// toolbar's five buttons, then the date and toolbar captions' locations.
// The window shows each in a rectangle editor named by its control.
std::span<const SkinMember* const> areaMembers();

// The member whose rectangle area `a`'s outline stands on and its handle
// moves: for the main toolbar, RectTool1Agenda when the toolbar is divided,
// else RectToolbar1.
const SkinMember& areaMember(Area a, bool dividedToolbar);

// True when the skin uses that member's area: a divided toolbar's buttons
// only while the toolbar is divided, RectToolbar1 only while it is not.
bool areaInUse(const SkinMember& member, bool dividedToolbar);

// The rectangle of areaMember(a, the skin's DividedToolbar()).
CRect& areaRect(CGlanceway& skin, Area a);
const CRect& areaRect(const CGlanceway& skin, Area a);
