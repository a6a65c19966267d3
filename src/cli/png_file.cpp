#include "cli/png_file.h"

#include "document/document_texts.h"
#include "document/safe_file.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// zlib's fastest level: half the time of its default for files some 4 %
// larger, the same pixels.
constexpr int kQuality = 80;

} // namespace

bool encodePng(const QImage& picture, QByteArray& bytes, QString& why) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(kQuality);
    if (writer.write(picture))
        return true;
    why = writer.errorString();
    return false;
}

Outcome writePng(const QImage& picture, const QString& path) {
    // Encoded first, so that a failing disk is told once, by the safe write,
    // and not by the encoder as well.  The encoded picture is a fraction of
    // the picture already in memory.
    QByteArray bytes;
    QString why;
    if (!encodePng(picture, bytes, why))
        return Outcome::failure(DocumentTexts::kCannotWrite.arg(path, why));
    return SafeFile::write(path, bytes);
}
