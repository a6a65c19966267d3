#pragma once

#include <QPalette>
#include <QRgb>

// The platform's system colours by their classic index (0 button face is 15,
// 3-D shadow 16, 3-D highlight 20, ...), taken from a Qt palette.
namespace SystemColors {

// Highest index that names a colour; higher indices give black.
constexpr int kLastIndex = 30;

// The opaque colour of system colour `index` in `palette`.
QRgb Color(int index, const QPalette& palette);

} // namespace SystemColors
