#pragma once

#include "document/file_stamp.h"
#include "document/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace SafeFile {

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the target only once every byte is on disk.  A full disk, a file
// size limit or a crash midway leaves the old file whole.  The new file keeps
// the old one's owner, group and permissions where the system allows; the
// success's warning tells what it could not keep.  `written`, when given,
// receives the new file's stamp.
Outcome write(const QString& path, const QByteArray& bytes, FileStamp* written = nullptr);

// Reads a whole skin file; refuses anything but an ordinary file, and one
// larger than `maxBytes`.  The reasons name the path.  `read`, when given,
// receives the stamp of the file as it was read (an invalid one when the file
// changed while it was being read).
Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes, FileStamp* read = nullptr);

// Reads what `device` holds to its end (standard input, say) onto `bytes`;
// refuses more than `maxBytes` in all.  The reasons name `name`.
Outcome readToEnd(QIODevice& device, const QString& name, QByteArray& bytes, qint64 maxBytes);

} // namespace SafeFile
