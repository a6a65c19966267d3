#include "platform/help_file_location.h"

#include <QDir>
#include <QFileInfo>

QString installedDataFolder(const QString& programFolder) {
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/hueloom")));
}

QString findHelpFile(const QString& programFolder) {
    const QDir folder(programFolder);
    const QFileInfo beside(folder.absoluteFilePath(QLatin1String(kHelpFileName)));
    if (beside.isFile())
        return beside.canonicalFilePath();
    const QFileInfo installed(
        QDir(installedDataFolder(programFolder)).absoluteFilePath(QLatin1String(kHelpFileName)));
    if (installed.isFile())
        return installed.canonicalFilePath();
    return QDir::cleanPath(beside.absoluteFilePath());
}
