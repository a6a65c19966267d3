#include "document/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeFile {

Outcome write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once instead of vanishing
    // into a buffer that QSaveFile would commit short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::failure(
            QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return Outcome::failure(QStringLiteral("Cannot write %1: %2").arg(path, why));
        }
        done += n;
    }
    if (!file.flush() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Outcome::failure(QStringLiteral("Cannot write %1: %2").arg(path, why));
    }
    return Outcome::success();
}

Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failure(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    if (file.size() > maxBytes)
        return Outcome::failure(QStringLiteral("%1 is too large (%2 bytes) to be a skin file.")
                                    .arg(path)
                                    .arg(file.size()));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Outcome::failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return Outcome::success();
}

} // namespace SafeFile
