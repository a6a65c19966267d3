#pragma once

#include <QRect>
#include <QSize>

// Where the help window opens: beside its owner, on the right where the
// screen has room for it, else on the left, else as far right as it fits
// (over the owner); never larger than the screen's room, its top level with
// the owner's.  All rectangles are frames, decorations included.
QRect helpWindowPlace(const QRect& owner, QSize wanted, const QRect& room);
