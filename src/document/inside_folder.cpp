/*
 * Decides whether a file lies below a folder by resolving both on disk and comparing them as text,
 * then by folder identity if the text differs. The constructor resolves the folder once. Queries
 * resolve a file's parent through a cache filled from const methods, so threads sharing one object
 * need a lock.
 */
#include "document/inside_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

QString resolvedOrClean(const QString& path) {
    // Empty for a path that does not exist, which then keeps its cleaned spelling.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(path)) : resolved;
}

bool isLink(const QString& path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The closing slash keeps "/s/ab/x" from counting as inside "/s/a".
QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString InsideFolder::onDisk(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

InsideFolder::InsideFolder(const QString& folder)
    : folder_(withSeparator(resolvedOrClean(folder))), folderOnDisk_(FolderOnDisk::of(folder)) {}

QString InsideFolder::resolvedFolderOf(const QString& parent) const {
    auto found = resolvedParents_.constFind(parent);
    if (found == resolvedParents_.constEnd())
        found = resolvedParents_.insert(parent, withSeparator(resolvedOrClean(parent)));
    return *found;
}

bool InsideFolder::contains(const QString& file) const {
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(file));
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        return false;
    QString resolved;
    if (isLink(path)) {
        resolved = QFileInfo(path).canonicalFilePath();
        // A link that leads nowhere cannot be shown to stay inside.
        if (resolved.isEmpty())
            return false;
    } else {
        // Only the parent is resolved, so a missing file still gets a place: "/s/a/x.bmp" is cut
        // into "/s/a/" and "x.bmp".
        resolved = resolvedFolderOf(path.left(cut + 1)) + path.mid(cut + 1);
    }
    if (resolved.startsWith(folder_))
        return true;
    return belowByIdentity(resolved);
}

// Where the file system ignores letter case, one folder can be resolved to
// two spellings: its identity on disk decides then.
bool InsideFolder::belowByIdentity(const QString& resolvedFile) const {
    if (!folderOnDisk_)
        return false;
    QString parent = resolvedFile;
    // For "/s/a/x.bmp" this tries "/s/a", then "/s", and stops before the root.
    for (qsizetype cut = parent.lastIndexOf(QLatin1Char('/')); cut > 0;
         cut = parent.lastIndexOf(QLatin1Char('/'))) {
        parent.truncate(cut);
        if (FolderOnDisk::of(parent) == folderOnDisk_)
            return true;
    }
    return false;
}
