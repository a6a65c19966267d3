// Reading and writing skin files: the file-system side of the document.
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/safe_file.h"
#include "document/skin_reader.h"
#include "document/skin_text.h"
#include "document/skin_updater.h"
#include "document/skin_writer.h"
#include "document/windows1252.h"

#include <QFileInfo>

namespace {

// A skin is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxSkinFileBytes = 64 * 1024 * 1024;

Outcome readText(const QString& path, QString& text) {
    QByteArray bytes;
    if (Outcome read = SafeFile::read(path, bytes, kMaxSkinFileBytes); !read)
        return read;
    text = Windows1252::decode(bytes);
    return Outcome::success();
}

} // namespace

Outcome CGlanceway::LoadFile(const QString& sFileName) {
    const QString path = sFileName.isEmpty() ? filename_ : sFileName;
    if (path.isEmpty())
        return Outcome::failure(DocumentTexts::kNoFileSelected);
    QString text;
    if (Outcome read = readText(path, text); !read)
        return read;
    return SkinReader::read(*this, text);
}

Outcome CGlanceway::SaveFile(const QString& sFileName, bool TrimPaths) {
    const QString path = sFileName.isEmpty() ? filename_ : sFileName;
    if (path.isEmpty())
        return Outcome::failure(DocumentTexts::kNoFileSelected);

    QString text;
    if (QFileInfo(path).isFile()) {
        QString oldText;
        if (Outcome read = readText(path, oldText); !read)
            return read;
        // The update works on a copy, so a refused update leaves the document
        // exactly as it was.
        CGlanceway updated = *this;
        if (!SkinUpdater::update(updated, oldText, TrimPaths, text).ok())
            return Outcome::failure(DocumentTexts::kUpdateNeedsBackgroundCount.arg(path));
        *this = std::move(updated);
    } else {
        text = SkinWriter::newFileText(*this, TrimPaths);
    }
    text += SkinText::kLineEnd;

    Windows1252::EncodeError bad{};
    const std::optional<QByteArray> bytes = Windows1252::encode(text, &bad);
    if (!bytes)
        return Outcome::failure(DocumentTexts::kCannotEncode.arg(
            bad.character,
            QString::number(bad.character.unicode(), 16).toUpper().rightJustified(4, u'0')));
    return SafeFile::write(path, *bytes);
}
