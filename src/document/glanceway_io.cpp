// Reading and writing skin files: the file-system side of the document.
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/regular_file.h"
#include "document/safe_file.h"
#include "document/skin_file_limits.h"
#include "document/skin_reader.h"
#include "document/skin_text.h"
#include "document/skin_updater.h"
#include "document/skin_writer.h"
#include "document/windows1252.h"

namespace {

Outcome readText(const QString& path, QString& text, FileVersion* version) {
    QByteArray bytes;
    FileStamp stamp;
    if (Outcome read =
            SafeFile::read(path, bytes, SkinFileLimits::kMaxBytes, version ? &stamp : nullptr);
        !read)
        return read;
    text = Windows1252::decode(bytes);
    if (version)
        *version = FileVersion::ofBytes(stamp, bytes);
    return Outcome::success();
}

QString codePointText(char32_t codePoint) {
    return QString::number(codePoint, 16).toUpper().rightJustified(4, u'0');
}

// The bytes of the file, or why they must not be written: a file that the
// reader would refuse is as good as lost.
Outcome fileBytes(const QString& path, const QString& text, QByteArray& bytes) {
    Windows1252::EncodeError bad{};
    std::optional<QByteArray> encoded = Windows1252::encode(text, &bad);
    if (!encoded)
        return Outcome::failure(
            DocumentTexts::kCannotEncode.arg(bad.character, codePointText(bad.codePoint)));
    if (encoded->size() > SkinFileLimits::kMaxBytes)
        return Outcome::failure(DocumentTexts::kTooLargeToSave.arg(path)
                                    .arg(encoded->size())
                                    .arg(SkinFileLimits::kMaxBytes));
    CGlanceway readBack;
    if (Outcome read = SkinReader::read(readBack, text); !read)
        return Outcome::failure(DocumentTexts::kWouldNotReadBack.arg(path, read.reason()));
    bytes = std::move(*encoded);
    return Outcome::success();
}

// The text of a file that held `oldText`, updated with the values of `saved`
// (whose "[Default]" strips become file names), with its last line end.
Outcome updatedText(CGlanceway& saved, const QString& oldText, bool trimPaths, const QString& path,
                    QString& text) {
    if (!SkinUpdater::update(saved, oldText, trimPaths, text).ok())
        return Outcome::failure(DocumentTexts::kUpdateNeedsBackgroundCount.arg(path));
    text += SkinText::kLineEnd;
    return Outcome::success();
}

// The line (from 1) that holds the character at `position`.
int lineAt(const QString& text, qsizetype position) {
    return int(QStringView(text).left(position).count(u'\n')) + 1;
}

QString lineText(const QString& text, qsizetype position) {
    const qsizetype start = text.lastIndexOf(u'\n', position - 1) + 1;
    qsizetype end = text.indexOf(u'\n', position);
    if (end < 0)
        end = text.size();
    if (end > start && text[end - 1] == u'\r')
        --end;
    return text.mid(start, end - start);
}

} // namespace

Outcome CGlanceway::LoadFile(const QString& sFileName) {
    const QString path = sFileName.isEmpty() ? filename_ : sFileName;
    if (path.isEmpty())
        return Outcome::failure(DocumentTexts::kNoFileSelected);
    QString text;
    FileVersion version;
    if (Outcome read = readText(path, text, &version); !read)
        return read;
    kept_ = {version, text, true};
    return SkinReader::read(*this, text);
}

Outcome CGlanceway::SaveFile(const QString& sFileName, bool TrimPaths) {
    return writeFile(sFileName, TrimPaths, false);
}

Outcome CGlanceway::SaveFileAs(const QString& sFileName, bool TrimPaths) {
    return writeFile(sFileName, TrimPaths, true);
}

Outcome CGlanceway::writeFile(const QString& sFileName, bool TrimPaths, bool fromOwnText) {
    const QString path = sFileName.isEmpty() ? filename_ : sFileName;
    if (path.isEmpty())
        return Outcome::failure(DocumentTexts::kNoFileSelected);

    using RegularFile::Kind;
    const RegularFile::Look target = RegularFile::lookAt(path);
    if (target.kind != Kind::Regular && target.kind != Kind::Missing) {
        if (target.error != 0)
            return Outcome::failure(
                DocumentTexts::kCannotOpen.arg(path, qt_error_string(target.error)));
        return Outcome::failure(
            DocumentTexts::kCannotSaveOver.arg(path, RegularFile::kindName(target.kind)));
    }

    // Writing turns "[Default]" strips into file names; that happens on a
    // copy, so a save that fails leaves the document exactly as it was.
    CGlanceway saved = *this;
    QString text;
    if ((fromOwnText && kept_.fromFile) || target.kind == Kind::Regular) {
        // The text read or written last is the file's as long as the file
        // is in the state it was then.
        QString oldText;
        if ((fromOwnText && kept_.fromFile) ||
            (kept_.version.stamp.valid && FileStamp::of(path) == kept_.version.stamp))
            oldText = kept_.text;
        else if (Outcome read = readText(path, oldText, nullptr); !read)
            return read;
        if (Outcome updated = updatedText(saved, oldText, TrimPaths, path, text); !updated)
            return updated;
    } else {
        text = SkinWriter::newFileText(saved, TrimPaths) + SkinText::kLineEnd;
    }

    QByteArray bytes;
    if (Outcome checked = fileBytes(path, text, bytes); !checked)
        return checked;
    FileStamp stamp;
    Outcome written = SafeFile::write(path, bytes, &stamp);
    if (written) {
        saved.kept_ = {FileVersion::ofBytes(stamp, bytes), text, true};
        *this = std::move(saved);
    }
    return written;
}

Outcome CGlanceway::TextToSave(QString& text, bool TrimPaths) const {
    // Writing turns "[Default]" strips into file names: on a copy.
    CGlanceway saved = *this;
    if (!kept_.fromFile) {
        text = SkinWriter::newFileText(saved, TrimPaths) + SkinText::kLineEnd;
        return Outcome::success();
    }
    return updatedText(saved, kept_.text, TrimPaths, filename_, text);
}

Outcome CGlanceway::ReadText(const QString& text, int* failedLine) {
    const auto failed = [failedLine](const QString& reason, int line) {
        if (failedLine != nullptr)
            *failedLine = line;
        return Outcome::failure(reason);
    };
    // A text the file could not hold would fail at the next save.
    Windows1252::EncodeError bad{};
    const std::optional<QByteArray> encoded = Windows1252::encode(text, &bad);
    if (!encoded)
        return failed(DocumentTexts::kReadErrorAtLine.arg(lineAt(text, bad.position))
                          .arg(lineText(text, bad.position),
                               DocumentTexts::kCannotStoreCharacter.arg(
                                   bad.character, codePointText(bad.codePoint))),
                      lineAt(text, bad.position));
    if (encoded->size() > SkinFileLimits::kMaxBytes)
        return failed(
            DocumentTexts::kTextTooLarge.arg(encoded->size()).arg(SkinFileLimits::kMaxBytes), 0);

    CGlanceway fresh;
    fresh.workingDirectory_ = workingDirectory_;
    if (Outcome read = SkinReader::read(fresh, text, failedLine); !read)
        return read;
    fresh.msJustAdded = msJustAdded;
    fresh.filename_ = filename_;
    fresh.kept_ = {kept_.version, text, true, true};
    *this = std::move(fresh);
    return Outcome::success();
}

Outcome CGlanceway::LoadFromText(const QString& text) {
    kept_ = {FileVersion(), text, true};
    return SkinReader::read(*this, text);
}
