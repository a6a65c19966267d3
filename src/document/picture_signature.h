#pragma once

#include <QString>

// Whether a file begins as a picture does: BMP, JPEG or GIF (what the device
// reads) or PNG.  Only the first bytes are read, so the commands that never
// decode a picture (pack) can still tell a picture from a file that is none.
namespace PictureSignature {

// True when the file can be read and begins as none of those; a file that
// cannot be read is for its reader to report.
bool isNotAPicture(const QString& path);

} // namespace PictureSignature
