#pragma once

#include "art_canvas.h"

#include <array>
#include <QByteArray>
#include <QImage>
#include <vector>

// Every picture artgen draws.
namespace art {

QImage toolbarStrip();    // 220 x 16, ten 22 x 16 cells
QImage secondBarStrip();  // 160 x 16, ten 16 x 16 cells
QImage pageSelectStrip(); // 187 x 11, seventeen 11 x 11 cells
QImage poomStrip();       // 132 x 11, twelve 11 x 11 cells
// The POOM pictures in other colours.
QImage poomStrip(const Palette& palette, const QColor& cycle);
// The picture of one view's toolbar button in a 22 x 16 cell at x.
void toolbarPicture(QImage& img, int view, int x, const Palette& palette);

QImage deviceFrame(); // 240 x 320

QImage mailIcon();                   // 16 x 16 with alpha
std::vector<QImage> launcherIcons(); // thirteen 16 x 16 with alpha

// The example skin's pictures.
QImage auroraAgenda();  // 240 x 269, light
QImage launchGrid();    // 240 x 269, dark
QImage sharedDawn();    // 240 x 269, light
QImage sharedDusk();    // 240 x 269, dark
QImage sharedNight();   // 240 x 269, dark
QImage auroraToolbar(); // 220 x 16
QImage auroraPoom();    // 132 x 11
// Its second version, Aurora Dusk.
QImage duskAgenda();  // 240 x 269, dark
QImage sharedEmber(); // 240 x 269, dark

// The program's icon, square, with alpha; the sizes a desktop asks for.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
QImage appIcon(int size);
QByteArray appIconSvg(); // the same picture, scalable

} // namespace art
