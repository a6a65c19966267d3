#include "platform/help_file_location.h"

#include <QDir>
#include <QFileInfo>

QString findHelpFile(const QString& programFolder) {
    const QDir folder(programFolder);
    const QFileInfo beside(folder.absoluteFilePath(QLatin1String(kHelpFileName)));
    if (beside.isFile())
        return beside.canonicalFilePath();
    // The install rules put the guide in DATADIR/hueloom with the programs in
    // BINDIR; the path is relative so the installed tree can move.
    const QFileInfo installed(
        folder.absoluteFilePath(QLatin1String("../share/hueloom/") + QLatin1String(kHelpFileName)));
    if (installed.isFile())
        return installed.canonicalFilePath();
    return QDir::cleanPath(beside.absoluteFilePath());
}
