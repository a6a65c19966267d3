#include "document/file_version.h"

#include "document/safe_file.h"

#include <QHashFunctions>

QByteArray FileVersion::hashOf(const QByteArray& bytes) {
    // Only this run compares the hashes, and only against changes nobody
    // makes on purpose to look alike: a quick 64-bit hash tells them apart,
    // where a cryptographic one would take three times as long as reading
    // the whole skin.
    const std::size_t hash =
        qHashBits(bytes.constData(), static_cast<std::size_t>(bytes.size()), 0);
    return QByteArray(reinterpret_cast<const char*>(&hash), sizeof hash);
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
