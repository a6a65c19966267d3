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
const QByteArray kLocalHeader("PK\3\4", 4);
const QByteArray kEndRecord("PK\5\6", 4);
// The end record is 22 bytes, its last two the length of the comment that ends
// the file, at most 65535 bytes.
constexpr qsizetype kEndRecordSize = 22;
constexpr qint64 kEndRecordReach = kEndRecordSize + 65535;

// Whether the file ends with a whole end record.  The signature alone may turn
// up inside compressed data, so the comment length must reach the end exactly.
bool endsWithEndRecord(QFile& file) {
    const qint64 tailStart = qMax<qint64>(0, file.size() - kEndRecordReach);
    if (!file.seek(tailStart))
        return true; // cannot tell: leave it
    const QByteArray tail = file.readAll();
    for (qsizetype at = tail.lastIndexOf(kEndRecord); at >= 0;
         at = at > 0 ? tail.lastIndexOf(kEndRecord, at - 1) : -1) {
        if (at + kEndRecordSize > tail.size())
            continue;
        const int commentLength =
            static_cast<uchar>(tail[at + 20]) | static_cast<uchar>(tail[at + 21]) << 8;
        if (at + kEndRecordSize + commentLength == tail.size())
            return true;
    }
    return false;
}

// The zip library writes the first entry's header first and the end record
// last, so a killed writer leaves a file that starts as an archive (or holds
// only the first bytes of one, or nothing) and lacks the end record.
bool isUnfinishedArchive(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kLocalHeader.size());
    if (!kLocalHeader.startsWith(head))
        return false;
    if (head.size() < kLocalHeader.size())
        return true;
    return !endsWithEndRecord(file);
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
        if (minimumAge.count() > 0 && candidate.lastModified().toUTC() > settled)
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
