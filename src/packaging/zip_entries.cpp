#include "packaging/zip_entries.h"

#include "packaging/packaging_texts.h"

#include "document/regular_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace ZipEntries {

namespace {

QString baseFolder(const QString& basePath) {
    const QString base = basePath.trimmed();
    return base.isEmpty() ? QDir::currentPath() : QDir::cleanPath(QDir(base).absolutePath());
}

// The files below `folder`, sorted so that archives come out the same each time.
QStringList filesBelow(const QString& folder, bool includeHidden) {
    QDir::Filters filters = QDir::Files;
    if (includeHidden)
        filters |= QDir::Hidden | QDir::System;
    QStringList files;
    QDirIterator it(folder, filters, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The sources one listed path stands for; empty and `isFolder` set for a folder
// named without recursion.
QStringList sourcesOf(const QString& fileSpec, const Rules& rules, bool& isFolder) {
    const QString source = absolutePath(fileSpec, rules.basePath);
    isFolder = QFileInfo(source).isDir();
    if (!isFolder)
        return {source};
    if (!rules.recurse)
        return {};
    isFolder = false;
    return filesBelow(source, rules.includeHidden);
}

// The bare file name, or the path below `base`; empty when a kept folder
// name would climb out of `base`.
QString entryName(const QString& source, const Rules& rules, const QDir& base) {
    if (!rules.keepFolders)
        return QFileInfo(source).fileName();
    const QString name = base.relativeFilePath(source);
    if (name.startsWith(QLatin1String("../")) || name == QLatin1String("..") ||
        QDir::isAbsolutePath(name))
        return {};
    return name;
}

} // namespace

QString absolutePath(const QString& path, const QString& basePath) {
    return QDir::cleanPath(QDir(baseFolder(basePath)).absoluteFilePath(path));
}

Outcome plan(const QStringList& fileSpecs, const Rules& rules, QList<Entry>& entries) {
    entries.clear();
    const QDir base(baseFolder(rules.basePath));
    QStringList missing;
    QHash<QString, qsizetype> byName; // upper-cased entry name -> index in entries
    for (const QString& fileSpec : fileSpecs) {
        bool isFolder = false;
        const QStringList sources = sourcesOf(fileSpec, rules, isFolder);
        if (isFolder)
            return Outcome::failure(PackagingTexts::kSpecIsFolder.arg(fileSpec));
        for (const QString& source : sources) {
            Entry entry;
            entry.source = source;
            if (rules.requireFiles) {
                if (!QFileInfo::exists(source)) {
                    missing.append(fileSpec);
                    continue;
                }
                // The zip library opens each source as it writes; a pipe
                // would hold it forever.
                if (Outcome regular = regularFileCheck(source); !regular)
                    return Outcome::failure(
                        PackagingTexts::kCannotAdd.arg(source, regular.reason()));
            }
            entry.name = entryName(source, rules, base);
            if (entry.name.isEmpty())
                return Outcome::failure(
                    PackagingTexts::kEntryOutsideArchive.arg(fileSpec, base.absolutePath()));
            const QString key = entry.name.toUpper();
            const auto earlier = byName.constFind(key);
            if (earlier != byName.constEnd())
                return Outcome::failure(PackagingTexts::kSameEntryName.arg(entries[*earlier].source,
                                                                           source, entry.name));
            byName.insert(key, entries.size());
            entries.append(entry);
        }
    }
    if (!missing.isEmpty())
        return Outcome::failure(PackagingTexts::kFilesMissing.arg(missing.join(QLatin1Char('\n'))));
    return Outcome::success();
}

QStringList folderEntries(const QList<Entry>& entries) {
    QStringList folders;
    for (const Entry& entry : entries) {
        for (qsizetype slash = entry.name.indexOf(QLatin1Char('/')); slash >= 0;
             slash = entry.name.indexOf(QLatin1Char('/'), slash + 1)) {
            const QString folder = entry.name.left(slash + 1);
            if (!folders.contains(folder))
                folders.append(folder);
        }
    }
    return folders;
}

} // namespace ZipEntries
