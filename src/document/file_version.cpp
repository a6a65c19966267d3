#include "document/file_version.h"

#include "document/safe_file.h"

#include <QCryptographicHash>

QByteArray FileVersion::hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

FileVersion FileVersion::of(const QString& path, qint64 maxBytes) {
    QByteArray bytes;
    FileStamp stamp;
    if (!SafeFile::read(path, bytes, maxBytes, &stamp))
        return {FileStamp::of(path), QByteArray()};
    // Changed while it was read: the bytes are some state of the file, the
    // stamp is the one it has now.
    if (!stamp.valid)
        stamp = FileStamp::of(path);
    return ofBytes(stamp, bytes);
}

bool FileVersion::sameAs(const FileVersion& other) const {
    if (!hash.isEmpty() && !other.hash.isEmpty())
        return hash == other.hash;
    return stamp.valid && stamp == other.stamp;
}
