#include "packaging/zip_entries.h"

#include "packaging/packaging_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ZipEntries {

namespace {

QString baseFolder(const QString& basePath) {
    const QString base = basePath.trimmed();
    return base.isEmpty() ? QDir::currentPath() : QDir::cleanPath(QDir(base).absolutePath());
}

} // namespace

QString absolutePath(const QString& path, const QString& basePath) {
    return QDir::cleanPath(QDir(baseFolder(basePath)).absoluteFilePath(path));
}

Outcome plan(const QStringList& specs, const Rules& rules, QList<Entry>& entries) {
    entries.clear();
    const QDir base(baseFolder(rules.basePath));
    QStringList missing;
    QHash<QString, qsizetype> byName; // upper-cased entry name -> index in entries
    for (const QString& spec : specs) {
        Entry entry;
        entry.source = absolutePath(spec, rules.basePath);
        if (rules.requireFiles && !QFileInfo(entry.source).isFile()) {
            missing.append(spec);
            continue;
        }
        if (rules.keepFolders) {
            entry.name = base.relativeFilePath(entry.source);
            if (entry.name.startsWith(QLatin1String("../")) || entry.name == QLatin1String("..") ||
                QDir::isAbsolutePath(entry.name))
                return Outcome::failure(
                    PackagingTexts::kEntryOutsideArchive.arg(spec, base.absolutePath()));
        } else {
            entry.name = QFileInfo(entry.source).fileName();
        }
        const QString key = entry.name.toUpper();
        const auto earlier = byName.constFind(key);
        if (earlier != byName.constEnd())
            return Outcome::failure(PackagingTexts::kSameEntryName.arg(entries[*earlier].source,
                                                                       entry.source, entry.name));
        byName.insert(key, entries.size());
        entries.append(entry);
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
