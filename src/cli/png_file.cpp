#include "cli/png_file.h"

#include "cli/cli_texts.h"
#include "cli/png_bytes.h"
#include "document/document_texts.h"
#include "document/safe_file.h"

bool encodePng(const QImage& picture, QByteArray& bytes, QString& why) {
    bytes = pngBytes(picture);
    if (!bytes.isEmpty())
        return true;
    why = CliTexts::kPictureNotEncoded;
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
