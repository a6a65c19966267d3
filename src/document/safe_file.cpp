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
    if (file.size() > maxBytes)
        return Outcome::failure(
            DocumentTexts::kTooLargeToRead.arg(path).arg(file.size()).arg(maxBytes));
    const FileStamp before = read ? FileStamp::ofOpen(file.handle()) : FileStamp();
    // Some files (those of /proc, say) tell a size of 0 and are longer, so
    // the limit holds for what is read, too.
    bytes.clear();
    bytes.reserve(file.size());
    if (Outcome whole = readToEnd(file, path, bytes, maxBytes); !whole)
        return whole;
    if (read) {
        const FileStamp after = FileStamp::ofOpen(file.handle());
        *read = before == after && after.size == bytes.size() ? after : FileStamp();
    }
    return Outcome::success();
}

Outcome readToEnd(QIODevice& device, const QString& name, QByteArray& bytes, qint64 maxBytes) {
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const qint64 n = device.read(chunk.data(), chunk.size());
        if (n < 0)
            return Outcome::failure(DocumentTexts::kCannotRead.arg(name, device.errorString()));
        if (n == 0)
            return Outcome::success();
        if (bytes.size() + n > maxBytes)
            return Outcome::failure(
                DocumentTexts::kTooLargeToRead.arg(name).arg(bytes.size() + n).arg(maxBytes));
        bytes.append(chunk.data(), n);
    }
}

} // namespace SafeFile
