/*
 * Finds the user guide, giving an existing one by its canonical path and a missing one by cleaned
 * text alone.
 */
#include "platform/help_file_location.h"

#include "platform/program_files.h"

#include <QDir>

QString findHelpFile(const QString& programFolder) {
    const QString found = findProgramFile(programFolder, QLatin1String(kHelpFileName));
    if (!found.isEmpty())
        return found;
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QLatin1String(kHelpFileName)));
}
