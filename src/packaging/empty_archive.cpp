#include "packaging/empty_archive.h"

#include "document/safe_file.h"
#include "packaging/packaging_texts.h"

#include <QByteArray>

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
    return SafeFile::write(path, endRecord(), nullptr, PackagingTexts::kCannotWrite);
}

} // namespace EmptyArchive
