#pragma once

#include <QString>

// Every fixed text that the platform layer shows the user.  Message boxes
// carry the program's name, DocumentTexts::kProgramTitle, as their title.
namespace PlatformTexts {

// Program Options dialog.
inline const QString kOptionsCaption = QStringLiteral("Hueloom Program Options");
inline const QString kOptionsFolderHeading = QStringLiteral("Default Working Directory");
inline const QString kOptionsEnableBorders = QStringLiteral("Display border rectangles at startup");
inline const QString kOptionsEnableAutoPreserve = QStringLiteral("Enable Auto Preserve at Startup");
// The settling time of recovery copies, in seconds; 0 shows as "never".
inline const QString kOptionsRecovery = QStringLiteral(
    "&Write a recovery copy of unsaved changes this many seconds after the last edit:");
inline const QString kOptionsRecoveryNever = QStringLiteral("never");
inline const QString kOptionsOk = QStringLiteral("&OK");
inline const QString kOptionsCancel = QStringLiteral("Cancel");
inline const QString kOptionsNotStored =
    QStringLiteral("The program options could not be stored. They apply to this session only.");

// Help window.
inline const QString kHelpWindowTitle = QStringLiteral("Hueloom Help");
// %1 is the help file's path.
inline const QString kHelpFileMissing = QStringLiteral("The help file %1 could not be found.");

} // namespace PlatformTexts
