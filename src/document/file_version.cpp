#include "document/file_version.h"

#include "document/safe_file.h"

#include <QHashFunctions>

QByteArray FileVersion::hashOf(const QByteArray& bytes) {
    // The hashes tell apart versions of a file nobody makes alike on
    // purpose: a quick 64-bit hash does, where a cryptographic one would
    // take three times as long as reading the whole skin.  With no seed it
    // is the same in every run of one Qt; a recovery copy kept across an
    // update of Qt may then find its skin "changed", which only asks once
    // more.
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
