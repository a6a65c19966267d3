#include "platform/program_files.h"

#include <QDir>
#include <QFileInfo>

QString findProgramFile(const QString& programFolder, const QString& relativePath) {
    const QDir folder(programFolder);
    // The install rules put these files in DATADIR/hueloom with the programs
    // in BINDIR; the path is relative so the installed tree can move.
    for (const QString& place : {relativePath, QLatin1String("../share/hueloom/") + relativePath}) {
        const QFileInfo file(folder.absoluteFilePath(place));
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}
