#include "document/safe_file.h"

#include "document/document_texts.h"
#include "document/kept_attributes.h"
#include "document/regular_file.h"

#include <algorithm>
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
    // Read straight into the array, one byte more than the file tells so
    // that its end shows at once.  Some files (those of /proc, say) tell a
    // size of 0 and are longer, so the array grows as it fills, and the
    // limit holds for what is read, too.
    qint64 got = 0;
    bytes.resize(file.size() + 1);
    for (;;) {
        if (got == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return Outcome::failure(DocumentTexts::kCannotRead.arg(path, file.errorString()));
        if (n == 0)
            break;
        got += n;
        if (got > maxBytes)
            return tooLarge(got);
    }
    bytes.truncate(got);
    if (read) {
        const FileStamp after = FileStamp::ofOpen(file.handle());
        *read = before == after && after.size == bytes.size() ? after : FileStamp();
    }
    return Outcome::success();
}

} // namespace SafeFile
