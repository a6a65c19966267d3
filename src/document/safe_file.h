#pragma once

#include "document/outcome.h"

#include <QByteArray>
#include <QString>

namespace SafeFile {

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the target only once every byte is on disk.  A full disk, a file
// size limit or a crash midway leaves the old file whole.
Outcome write(const QString& path, const QByteArray& bytes);

// Reads a whole file; refuses one larger than `maxBytes`.
Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes);

} // namespace SafeFile
