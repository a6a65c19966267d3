#include "document/inside_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

InsideFolder::InsideFolder(const QString& folder)
    : given_(withSlash(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))),
      canonical_(withSlash(onDisk(folder))) {}

QString InsideFolder::onDisk(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool InsideFolder::contains(const QString& path) const {
    // The common case in one look: a file of the folder itself, no link.
    const QFileInfo info(path);
    if (!info.isSymLink() && info.absolutePath() + QLatin1Char('/') == given_ &&
        info.fileName() != QLatin1String("..") && info.fileName() != QLatin1String("."))
        return true;
    return onDisk(path).startsWith(canonical_);
}
