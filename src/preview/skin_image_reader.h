#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures named by a skin come from anywhere, so they are read defensively:
// only ordinary files are opened, the size is checked before anything is
// decoded, and a file that is not a picture, is cut short or is absurdly
// large gives a null image, with the reason.
namespace SkinImageReader {

// Largest width and height accepted.  The device's screen is 240 pixels wide;
// even a long strip of wide cells stays far below this, and a picture at the
// limit still decodes in well under a second.
constexpr int kMaxSide = 4096;

// Why a picture could not be had.
enum class Fault {
    None,
    CannotOpen,  // not an ordinary file, or not readable
    NotAPicture, // not a picture Qt reads, or damaged inside
    TooLarge,    // wider or higher than kMaxSide
    EndsEarly,   // the file is cut short
};

struct Picture {
    QImage image; // null unless fault is None
    Fault fault = Fault::None;
};

// The picture at path converted to format.
Picture readPicture(const QString& path, QImage::Format format);

inline QImage read(const QString& path, QImage::Format format) {
    return readPicture(path, format).image;
}

struct Probe {
    QSize size; // invalid unless fault is None
    Fault fault = Fault::None;
};

// The size the picture at path says it has, refused as readPicture() refuses
// it (not a picture, absurdly large, a BMP shorter than its rows); only the
// header is read, so a picture damaged further in still gives its size.
Probe probePicture(const QString& path);

inline QSize probe(const QString& path) {
    return probePicture(path).size;
}

// A picture that was named but could not be drawn.
struct Unreadable {
    QString path;
    Fault fault = Fault::None;
};

// "PATH ends early: the file is cut short" and the like, for the messages of
// the editor and of hueloom-cli.
QString describe(const Unreadable& picture);

} // namespace SkinImageReader
