/*
 * Opens finished archives with libzip, runs the unzip program on them, lists folders and makes
 * repeatable test data, so that tests can judge a packer's output by other means. Problems are
 * reported as non-fatal GoogleTest failures, so a caller goes on running and must cope with a
 * short list or a return of -1. The helpers share no state; entryNames takes its names from a full
 * readArchive, so it unpacks every entry it can on the way.
 */
#include "archive_reading.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <zip.h>

namespace archivereading {

std::vector<StoredEntry> readArchive(const QString& path) {
    std::vector<StoredEntry> entries;
    int code = 0;
    // ZIP_CHECKCONS has libzip check the headers against each other and refuse an archive where
    // they disagree.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << ", libzip error " << code;
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            // Leaves the loop, not the function, so the archive is still closed and the entries
            // read so far are returned.
            ADD_FAILURE() << "cannot stat entry " << i;
            break;
        }
        StoredEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.method = stat.comp_method;
        entry.data.resize(static_cast<qsizetype>(stat.size));
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file == nullptr) {
            ADD_FAILURE() << "cannot open entry " << stat.name;
            break;
        }
        const zip_int64_t read = zip_fread(file, entry.data.data(), stat.size);
        zip_fclose(file);
        EXPECT_EQ(read, static_cast<zip_int64_t>(stat.size)) << stat.name;
        entries.push_back(entry);
    }
    zip_discard(archive);
    return entries;
}

QStringList entryNames(const QString& path) {
    QStringList names;
    for (const StoredEntry& entry : readArchive(path))
        names.append(entry.name);
    return names;
}

int unzipTest(const QString& path, QString* output) {
    QProcess unzip;
    unzip.setProcessChannelMode(QProcess::MergedChannels);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    // False after 60 seconds or when unzip cannot start.
    if (!unzip.waitForFinished(60000)) {
        ADD_FAILURE() << "unzip -t did not run";
        return -1;
    }
    if (output != nullptr)
        *output = QString::fromLocal8Bit(unzip.readAll());
    return unzip.exitCode();
}

QStringList listing(const QString& folder) {
    QStringList found;
    // The closing slash lets root.size() cover the separator too: below /tmp/x, /tmp/x/a/b becomes
    // a/b.
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next().mid(root.size()));
    found.sort();
    return found;
}

QByteArray noise(qsizetype size, quint32 seed) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    // Fills whole 32-bit words: 1024 bytes take 256 draws.
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

} // namespace archivereading
