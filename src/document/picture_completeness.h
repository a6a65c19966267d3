#pragma once

#include <QByteArrayView>
#include <QString>

// Whether a picture file holds all its data.  A file cut short (a download
// stopped, a disk full while copying) still opens in most readers, which fill
// the rows it lacks with grey, black or the first colour of the palette, and
// the author never learns why the device shows something else.  Only the
// file's structure is walked, nothing is decoded: the rows of a BMP (RLE
// included), a JPEG's segments and scans up to its end marker, a GIF's blocks.
// A file that breaks its format in another way, or whose headers are not
// whole (no reader takes it for a picture), is not judged here; reading it
// tells.
namespace PictureCompleteness {

bool endsEarly(QByteArrayView file);

// The same for the file at path; false when it cannot be opened (the reader
// reports that).
bool fileEndsEarly(const QString& path);

} // namespace PictureCompleteness
