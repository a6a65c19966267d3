#include "packaging/empty_archive.h"

#include "packaging/packaging_texts.h"

#include <QByteArray>
#include <QSaveFile>

namespace EmptyArchive {

namespace {

// An archive without entries is its end record alone: the signature, then
// disk numbers, entry counts, directory size and offset and comment length,
// all zero.
QByteArray endRecord() {
    QByteArray record(22, '\0');
    record[0] = 'P';
    record[1] = 'K';
    record[2] = '\5';
    record[3] = '\6';
    return record;
}

} // namespace

Outcome write(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failure(PackagingTexts::kCannotWrite.arg(path, file.errorString()));
    const QByteArray record = endRecord();
    // QSaveFile takes a short write for success, so every byte is checked.
    if (file.write(record) != record.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the destructor then removes the temporary file
        return Outcome::failure(PackagingTexts::kCannotWrite.arg(path, reason));
    }
    if (!file.commit())
        return Outcome::failure(PackagingTexts::kCannotWrite.arg(path, file.errorString()));
    return Outcome::success();
}

} // namespace EmptyArchive
