#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Reads archives back independently of the writer under test.
namespace archivereading {

struct StoredEntry {
    QString name;
    QByteArray data;
    int method = -1; // ZIP_CM_*
};

// Every entry with its uncompressed contents; a failure to read is a test
// failure and gives an empty list.
std::vector<StoredEntry> readArchive(const QString& path);

QStringList entryNames(const QString& path);

// Runs `unzip -t` on the archive; returns its exit code, with its output in
// `output`.
int unzipTest(const QString& path, QString* output = nullptr);

// `size` bytes that do not compress, the same for the same seed: packing them
// takes many steps and every byte shows in the archive.
QByteArray noise(qsizetype size, quint32 seed);

// Every file and folder below `folder`, relative to it, sorted.
QStringList listing(const QString& folder);

} // namespace archivereading
