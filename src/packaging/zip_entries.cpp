/*
 * Works out which file goes into an archive under which entry name. plan() makes each listed path
 * absolute, replaces a folder by the files below it, names each source through entryName() and
 * checks the name against those already taken. Missing files are gathered and reported together at
 * the end, while other failures return at once. After a failure `entries` may be partly filled, so
 * it counts only on success.
 */
#include "packaging/zip_entries.h"

#include "packaging/packaging_texts.h"

#include "document/regular_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace ZipEntries {

namespace {

// A base of nothing but spaces counts as empty, and a relative one is taken from the current
// folder.
QString baseFolder(const QString& basePath) {
    const QString base = basePath.trimmed();
    return base.isEmpty() ? QDir::currentPath() : QDir::cleanPath(QDir(base).absolutePath());
}

// The files below `folder`, sorted so that archives come out the same each time.
QStringList filesBelow(const QString& folder, bool includeHidden) {
    QDir::Filters filters = QDir::Files;
    // On Unix, System also lets in pipes and sockets, which plan() refuses when `requireFiles` is
    // set.
    if (includeHidden)
        filters |= QDir::Hidden | QDir::System;
    QStringList files;
    QDirIterator it(folder, filters, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// A path that is already absolute ignores `base`. "." and ".." are resolved by text alone, without
// following links.
QString absoluteIn(const QDir& base, const QString& path) {
    return QDir::cleanPath(base.absoluteFilePath(path));
}

// The bare file name, or the path below `base`; empty when a kept folder
// name would climb out of `base`.
QString entryName(const QString& source, const Rules& rules, const QDir& base) {
    if (!rules.keepFolders)
        return QFileInfo(source).fileName();
    const QString name = base.relativeFilePath(source);
    // With base /skins/blue, /skins/red/a.png becomes "../red/a.png" and is refused. The slash in
    // the test lets a file named "..a.png" through.
    if (name.startsWith(QLatin1String("../")) || name == QLatin1String("..") ||
        QDir::isAbsolutePath(name))
        return {};
    return name;
}

} // namespace

QString absolutePath(const QString& path, const QString& basePath) {
    return absoluteIn(QDir(baseFolder(basePath)), path);
}

Outcome plan(const QStringList& fileSpecs, const Rules& rules, QList<Entry>& entries) {
    entries.clear();
    const QDir base(baseFolder(rules.basePath));
    QStringList missing;
    QHash<QString, qsizetype> byName; // upper-cased entry name -> index in entries
    for (const QString& fileSpec : fileSpecs) {
        // One look at each path tells a folder, a missing file and one that
        // is no ordinary file apart.
        const QString listed = absoluteIn(base, fileSpec);
        const RegularFile::Look look = RegularFile::lookAt(listed);
        QStringList sources{listed};
        if (look.kind == RegularFile::Kind::Folder) {
            if (!rules.recurse)
                return Outcome::failure(PackagingTexts::kSpecIsFolder.arg(fileSpec));
            sources = filesBelow(listed, rules.includeHidden);
        }
        for (const QString& source : sources) {
            Entry entry;
            entry.source = source;
            // Without this check a path need not exist on disk, which lets Delete() name entries
            // whose files are gone.
            if (rules.requireFiles) {
                const RegularFile::Look file =
                    source == listed ? look : RegularFile::lookAt(source);
                if (file.kind == RegularFile::Kind::Missing || file.error != 0) {
                    // Reported as it was listed, so a file lost from below a folder appears as
                    // that folder.
                    missing.append(fileSpec);
                    continue;
                }
                // The zip library opens each source as it writes; a pipe
                // would hold it forever.
                if (file.kind != RegularFile::Kind::Regular)
                    return Outcome::failure(
                        PackagingTexts::kCannotAdd.arg(source, regularFileCheck(source).reason()));
            }
            entry.name = entryName(source, rules, base);
            if (entry.name.isEmpty())
                return Outcome::failure(
                    PackagingTexts::kEntryOutsideArchive.arg(fileSpec, base.absolutePath()));
            // A file listed twice clashes with itself here and fails the plan.
            const QString key = entry.name.toUpper();
            const auto earlier = byName.constFind(key);
            if (earlier != byName.constEnd())
                return Outcome::failure(PackagingTexts::kSameEntryName.arg(entries[*earlier].source,
                                                                           source, entry.name));
            // Taken before the append, the size is the index the new entry will get.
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
        // "art/small/a.png" yields "art/", then "art/small/", so a parent comes before its
        // subfolders.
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
