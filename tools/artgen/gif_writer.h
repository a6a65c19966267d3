#pragma once

#include <QImage>
#include <QString>

// Qt reads GIF but does not write it: a small writer of one-frame GIF89a
// files from an 8-bit indexed image.
namespace art {

// The picture with its 256 most used colours (at 5 bits a channel), every
// pixel the nearest of them; without dithering, so skies stay smooth.
QImage reduceTo256(const QImage& image);

bool writeGif(const QImage& indexed, const QString& path);

} // namespace art
