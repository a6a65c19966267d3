#pragma once

#include "document/outcome.h"

#include <QByteArray>
#include <QString>

namespace SafeFile {

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the target only once every byte is on disk.  A full disk, a file
// size limit or a crash midway leaves the old file whole.  The new file keeps
// the old one's owner, group and permissions where the system allows; the
// success's warning tells what it could not keep.
Outcome write(const QString& path, const QByteArray& bytes);

// Reads a whole skin file; refuses anything but an ordinary file, and one
// larger than `maxBytes`.  The reasons name the path.
Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes);

} // namespace SafeFile
