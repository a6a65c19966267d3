#include "document/image_resolver.h"

#include "document/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace ImageResolver {

QString resolve(const QString& fullPath) {
    if (fullPath.isEmpty())
        return {};
    // Only an ordinary file is a picture: a pipe or a device of the same
    // name would hang or flood whoever opens it.
    if (regularFileCheck(fullPath))
        return fullPath;
    const QFileInfo info(fullPath);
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
        if (entry.compare(name, Qt::CaseInsensitive) == 0 &&
            regularFileCheck(folder.filePath(entry)))
            return folder.filePath(entry);
    }
    return {};
}

} // namespace ImageResolver
