#pragma once

#include "preview/paint_effects.h"

#include <QImage>

// The colour a strip leaves out when its cells are painted.  Strips are drawn
// on RGB(128,0,128); one whose first cells have RGB(136,0,136) at a corner is
// drawn on that instead.  Each strip is looked at on its own, so a skin's
// strip drawn on the second colour changes nothing for the others (the
// built-in ones are all on the first).
namespace StripMask {

inline constexpr PaintEffects::ColorRef kTransparent = 0x800080;       // RGB(128,0,128)
inline constexpr PaintEffects::ColorRef kSecondTransparent = 0x880088; // RGB(136,0,136)

// The corners (0,0), (w,0), (0,h) and (w,h) of a strip with w x h cells are
// looked at; points outside the strip never match.
PaintEffects::ColorRef of(const QImage& strip, int cellWidth, int cellHeight);

} // namespace StripMask
