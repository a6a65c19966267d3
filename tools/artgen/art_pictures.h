#pragma once

#include <QImage>
#include <vector>

// Every picture artgen draws.
namespace art {

QImage toolbarStrip();    // 220 x 16, ten 22 x 16 cells
QImage secondBarStrip();  // 160 x 16, ten 16 x 16 cells
QImage pageSelectStrip(); // 187 x 11, seventeen 11 x 11 cells
QImage poomStrip();       // 132 x 11, twelve 11 x 11 cells

QImage deviceFrame(); // 240 x 320

QImage mailIcon();                   // 16 x 16 with alpha
std::vector<QImage> launcherIcons(); // thirteen 16 x 16 with alpha

} // namespace art
