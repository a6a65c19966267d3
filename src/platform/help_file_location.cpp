#include "platform/help_file_location.h"

#include <QDir>
#include <QFileInfo>

QString installedDataFolder(const QString& programFolder) {
    // Not cleaned: ".." is the parent of the folder the program really is
    // in, also when the one named is a link to it.
    return QDir(programFolder).absoluteFilePath(QStringLiteral("../share/hueloom"));
}

QString findHelpFile(const QString& programFolder) {
    const QDir folder(programFolder);
    const QFileInfo beside(folder.absoluteFilePath(QLatin1String(kHelpFileName)));
    if (beside.isFile())
        return beside.canonicalFilePath();
    const QFileInfo installed(installedDataFolder(programFolder) + QLatin1Char('/') +
                              QLatin1String(kHelpFileName));
    if (installed.isFile())
        return installed.canonicalFilePath();
    return QDir::cleanPath(beside.absoluteFilePath());
}
