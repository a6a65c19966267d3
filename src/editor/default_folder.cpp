/*
 * Picks the folder to look for skins in, taking the first that fits: a portable program folder,
 * the last skin's folder, the documents folder, the home folder.
 */
#include "editor/default_folder.h"

#include "platform/program_files.h"
#include "platform/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A folder may be writable for the user and still belong to someone else, so writing alone does
// not settle it. Outside Unix the owner is not looked at.
bool ownedByTheUser(const QFileInfo& folder) {
#ifdef Q_OS_UNIX
    return folder.ownerId() == ::getuid();
#else
    return true;
#endif
}

} // namespace

bool isPortableFolder(const QString& programFolder) {
    if (programFolder.isEmpty())
        return false;
    const QFileInfo program(programFolder);
    if (!program.isDir() || !program.isWritable() || !ownedByTheUser(program))
        return false;
    // The bin of an installed tree has the program's own files beside it.
    const bool installedBin = program.fileName() == QLatin1String("bin") &&
                              QFileInfo(installedDataFolder(programFolder)).isDir();
    // The name "bin" alone rules nothing out; the installed data folder must exist too.
    return !installedBin;
}

QString defaultWorkingFolder(const QString& programFolder, const QString& lastSkin) {
    if (isPortableFolder(programFolder))
        return withTrailingSeparator(QFileInfo(programFolder).absoluteFilePath());
    if (!lastSkin.isEmpty()) {
        // Only the folder has to exist: a skin since deleted still leads there.
        const QFileInfo skin(lastSkin);
        if (skin.absoluteDir().exists())
            return withTrailingSeparator(skin.absolutePath());
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return withTrailingSeparator(documents);
}
