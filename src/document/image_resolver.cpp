#include "document/image_resolver.h"

#include <QDir>
#include <QFileInfo>

namespace ImageResolver {

QString resolve(const QString& fullPath) {
    if (fullPath.isEmpty())
        return {};
    const QFileInfo info(fullPath);
    if (info.isFile())
        return fullPath;
    const QString name = info.fileName();
    if (name.isEmpty())
        return {};
    const QDir folder = info.dir();
    if (!folder.exists())
        return {};
    // Listing the folder is the only way to find a name in another case.
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

} // namespace ImageResolver
