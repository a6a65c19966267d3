#include "editor/default_folder.h"

#include "platform/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString defaultWorkingFolder(const QString& programFolder) {
    const QFileInfo program(programFolder);
    if (!programFolder.isEmpty() && program.isDir() && program.isWritable())
        return withTrailingSeparator(program.absoluteFilePath());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return withTrailingSeparator(documents);
}
