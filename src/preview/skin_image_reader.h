#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures named by a skin come from anywhere, so they are read defensively:
// only ordinary files are opened, the size is checked before anything is
// decoded, and a file that is not a picture, is cut short or is absurdly
// large gives a null image.
namespace SkinImageReader {

// Largest width and height accepted.  The device's screen is 240 pixels wide;
// even a long strip of wide cells stays far below this, and a picture at the
// limit still decodes in well under a second.
constexpr int kMaxSide = 4096;

// The picture at path converted to format, or a null image.
QImage read(const QString& path, QImage::Format format);

// The size the picture at path says it has, refused as read() refuses it (not
// a picture, absurdly large, a BMP cut short); an invalid size then.  Only the
// header is read, so a picture damaged further in still gives its size.
QSize probe(const QString& path);

} // namespace SkinImageReader
