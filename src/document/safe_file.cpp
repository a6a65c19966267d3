#include "document/safe_file.h"

#include "document/document_texts.h"
#include "document/kept_attributes.h"
#include "document/regular_file.h"

#include <array>
#include <QFile>
#include <QSaveFile>

namespace SafeFile {

namespace {

Outcome cannotWrite(const QString& path, const QString& why) {
    return Outcome::failure(DocumentTexts::kCannotWrite.arg(path, why));
}

} // namespace

Outcome write(const QString& path, const QByteArray& bytes, FileStamp* written) {
    const KeptAttributes::Old old = KeptAttributes::of(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once instead of vanishing
    // into a buffer that QSaveFile would commit short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(path, file.errorString());
    const QStringList notKept = KeptAttributes::giveTo(file.handle(), old, path);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return cannotWrite(path, why);
        }
        done += n;
    }
    if (!file.flush() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return cannotWrite(path, why);
    }
    if (written)
        *written = FileStamp::of(path);
    if (!notKept.isEmpty())
        return Outcome::successWithWarning(notKept.join(QLatin1Char(' ')));
    return Outcome::success();
}

Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes, FileStamp* read) {
    if (Outcome regular = regularFileCheck(path); !regular)
        return regular;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Outcome::failure(DocumentTexts::kCannotOpen.arg(path, file.errorString()));
    const auto tooLarge = [&](qint64 size) {
        return Outcome::failure(DocumentTexts::kTooLargeToRead.arg(path).arg(size).arg(maxBytes));
    };
    if (file.size() > maxBytes)
        return tooLarge(file.size());
    const FileStamp before = read ? FileStamp::ofOpen(file.handle()) : FileStamp();
    // Some files (those of /proc, say) tell a size of 0 and are longer, so
    // the limit holds for what is read, too.
    bytes.clear();
    bytes.reserve(file.size());
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n < 0)
            return Outcome::failure(DocumentTexts::kCannotRead.arg(path, file.errorString()));
        if (n == 0)
            break;
        if (bytes.size() + n > maxBytes)
            return tooLarge(bytes.size() + n);
        bytes.append(chunk.data(), n);
    }
    if (read) {
        const FileStamp after = FileStamp::ofOpen(file.handle());
        *read = before == after && after.size == bytes.size() ? after : FileStamp();
    }
    return Outcome::success();
}

} // namespace SafeFile
