#include "platform/program_files.h"

#include <QDir>
#include <QFileInfo>

QString installedDataFolder(const QString& programFolder) {
    // The install rules put these files in DATADIR/hueloom with the programs
    // in BINDIR; the path is relative so the installed tree can move.
    return QDir(programFolder).absoluteFilePath(QStringLiteral("../share/hueloom"));
}

QString findProgramFile(const QString& programFolder, const QString& relativePath) {
    const QDir folder(programFolder);
    for (const QString& place :
         {folder.absoluteFilePath(relativePath),
          installedDataFolder(programFolder) + QLatin1Char('/') + relativePath}) {
        const QFileInfo file(place);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}
