#include "packaging/stale_temp_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace StaleTempFiles {

namespace {

// Signatures of a local file header (every entry starts with one) and of the
// end record (written last).
constexpr char kLocalHeader[] = "PK\3\4";
constexpr char kEndRecord[] = "PK\5\6";
// The end record is 22 bytes plus a comment of at most 65535 bytes.
constexpr qint64 kEndRecordReach = 22 + 65535;

bool isUnfinishedArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return true;
    if (file.read(4) != QByteArray(kLocalHeader, 4))
        return false;
    const qint64 tailStart = qMax<qint64>(0, size - kEndRecordReach);
    if (!file.seek(tailStart))
        return false;
    return !file.readAll().contains(QByteArray(kEndRecord, 4));
}

} // namespace

QStringList find(const QString& archive, std::chrono::seconds minimumAge) {
    const QFileInfo target(archive);
    const QDir folder = target.absoluteDir();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime settled =
        QDateTime::currentDateTimeUtc().addSecs(-static_cast<qint64>(minimumAge.count()));
    QStringList stale;
    const QFileInfoList candidates =
        folder.entryInfoList({target.fileName() + QStringLiteral(".??????")},
                             QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (!pattern.match(candidate.fileName()).hasMatch())
            continue;
        if (candidate.lastModified().toUTC() > settled)
            continue;
        if (isUnfinishedArchive(candidate.filePath()))
            stale.append(candidate.filePath());
    }
    return stale;
}

QStringList remove(const QString& archive, std::chrono::seconds minimumAge) {
    QStringList removed;
    for (const QString& path : find(archive, minimumAge)) {
        if (QFile::remove(path))
            removed.append(path);
    }
    return removed;
}

} // namespace StaleTempFiles
