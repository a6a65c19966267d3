#pragma once

#include "art_canvas.h"

#include <QPainter>

// The small pictures shared by the built-in strips and the example skin's
// strips, as character grids (see art::stamp) and a few drawn ones.
namespace art::glyphs {

// The colours every grid below uses.
const Palette& basePalette();

// Main toolbar pictures, at most 16 x 16.
extern const QStringList kCalendar, kClock9, kEnvelope, kClipboard, kRocket, kPerson;
// Second toolbar pictures.
extern const QStringList kBigA, kSmallA, kDoubleArrow, kPage, kDownArrow7, kBang16;
// Page selector pictures, 11 x 11.
extern const QStringList kLeftTriangle, kClock11;
extern const QStringList kDigits[10]; // 5 x 7, '0' to '9'
// POOM pictures, 11 x 11.
extern const QStringList kBang11, kDownArrow11, kBell, kPerson11, kDownTriangle, kKey,
    kRightTriangle, kUpTriangle;

// A check box of side `size` at (x, y); ticked or not, grey when disabled.
void checkBox(QImage& img, int x, int y, int size, bool ticked, bool grey);
// Two arrows chasing each other round a circle inside `box`.
void circularArrows(QImage& img, const QRectF& box, const QColor& color, double stroke);
// A checkerboard square of side `size` at (x, y) with a border.
void chequered(QImage& img, int x, int y, int size);

// Grid rows mirrored left to right.
QStringList mirrored(const QStringList& rows);

} // namespace art::glyphs
