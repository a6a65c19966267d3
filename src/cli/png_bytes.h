#pragma once

#include <QByteArray>
#include <QImage>

// The picture as the bytes of a PNG file: 8 bits a channel, RGB, or RGBA
// when the picture can be seen through.  Each row is filtered by the row
// above and deflated at zlib's fastest level: the general encoder tries every
// filter on every row, which costs more than the rest of a render, for files
// of about the same size.
QByteArray pngBytes(const QImage& picture);
