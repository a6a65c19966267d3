/*
 * Compares a file's first bytes with the known picture signatures.
 */
#include "document/picture_signature.h"

#include <QByteArray>
#include <QFile>

namespace PictureSignature {

bool isNotAPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Eight bytes hold the longest signature, PNG's; an empty file matches none and gives true.
    const QByteArray head = file.read(8);
    return !(head.startsWith("BM") || head.startsWith("\xFF\xD8\xFF") ||
             head.startsWith("GIF87a") || head.startsWith("GIF89a") ||
             head.startsWith("\x89PNG\r\n\x1A\n"));
}

} // namespace PictureSignature
