#pragma once

#include "document/file_stamp.h"

#include <cstddef>
#include <QByteArray>
#include <QString>

// One state of a file's bytes as the program read or wrote them: the file's
// stamp and a hash of the bytes.  Another program's change shows in the hash
// even when it keeps the size and puts the modification time back; a file
// written again with the same bytes (touched, checked out unchanged, saved
// by the program itself) is the same version.
struct FileVersion {
    FileStamp stamp;
    QByteArray hash;

    static constexpr qsizetype kHashBytes = sizeof(std::size_t);
    static QByteArray hashOf(const QByteArray& bytes);
    static FileVersion ofBytes(const FileStamp& stamp, const QByteArray& bytes) {
        return {stamp, hashOf(bytes)};
    }
    // The file at `path` as it is now, read whole when it is an ordinary
    // file of at most `maxBytes`.  One that cannot be read has a stamp and
    // no hash; a missing one has neither.
    static FileVersion of(const QString& path, qint64 maxBytes);

    bool exists() const { return stamp.valid || !hash.isEmpty(); }
    // Holds the same bytes as `other`; without both hashes, the same stamp
    // tells it.
    bool sameAs(const FileVersion& other) const;
};
