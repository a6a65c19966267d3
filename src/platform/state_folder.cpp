/*
 * Works out the per-user state folder for the platform it is built on.
 */
#include "platform/state_folder.h"

#include "document/document_texts.h"

#include <QDir>
#include <QStandardPaths>

QString userStateFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A relative XDG_STATE_HOME is to be ignored, as one unset.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as an empty text, which is not absolute either.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QLatin1String("/.local/state");
    // cleanPath drops a trailing slash, so the slash is added after it.
    return QDir::cleanPath(base + QLatin1Char('/') + DocumentTexts::kProgramTitle) +
           QLatin1Char('/');
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QLatin1Char('/');
#endif
}
