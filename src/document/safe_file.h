#pragma once

#include "document/document_texts.h"
#include "document/file_stamp.h"
#include "document/outcome.h"

#include <functional>
#include <QByteArray>
#include <QIODevice>
#include <QString>

class QIODevice;

// Every file the program writes goes through here: skins, pictures copied
// into a skin's folder, rendered PNGs, empty archives.
namespace SafeFile {

// Writes the content into the device it is given.  A failure carries the
// reason to show (a picture that cannot be encoded, a source that cannot be
// read); the writes themselves are checked by write() below, so a writer that
// ignores a short write cannot make a short file.
using Fill = std::function<Outcome(QIODevice& out)>;

// Writes `path` through a temporary file in the same folder that replaces the
// target only once every byte is on disk: a full disk, a file size limit, a
// failed fill or a crash midway leaves the old file whole and nothing beside
// it.  Every write and the flush are checked.  The new file keeps the old
// one's owner, group and permissions where the system allows; the success's
// warning tells what it could not keep.  A failure of the file itself is
// `cannotWrite` with the path (%1) and the system's reason (%2).  `written`,
// when given, receives the new file's stamp.
Outcome write(const QString& path, const Fill& fill, FileStamp* written = nullptr,
              const QString& cannotWrite = DocumentTexts::kCannotWrite);

// The same for content already in memory.
Outcome write(const QString& path, const QByteArray& bytes, FileStamp* written = nullptr,
              const QString& cannotWrite = DocumentTexts::kCannotWrite);

// Reads a whole skin file; refuses anything but an ordinary file, and one
// larger than `maxBytes`.  The reasons name the path.  `read`, when given,
// receives the stamp of the file as it was read (an invalid one when the file
// changed while it was being read).
Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes, FileStamp* read = nullptr);

// Reads what `device` holds to its end (standard input, say) onto `bytes`;
// refuses more than `maxBytes` in all.  The reasons name `name`.
Outcome readToEnd(QIODevice& device, const QString& name, QByteArray& bytes, qint64 maxBytes);

} // namespace SafeFile
