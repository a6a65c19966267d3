#pragma once

#include <QString>

// The fixed user-facing texts of the packaging layer.  Placeholders are filled
// with QString::arg, paths first.
namespace PackagingTexts {

inline const QString kNoArchiveName = QStringLiteral("No name was given for the zip file.");
inline const QString kFolderMissing = QStringLiteral("The folder %1 does not exist.");
inline const QString kArchiveIsFolder = QStringLiteral("%1 is a folder, not a zip file.");
inline const QString kArchiveMissing = QStringLiteral("The zip file %1 does not exist.");
// %1: the missing files, one per line.
inline const QString kFilesMissing =
    QStringLiteral("These files do not exist, so nothing was written:\n%1");
inline const QString kSpecIsFolder =
    QStringLiteral("%1 is a folder; only files can be packed unless subfolders are included.");
inline const QString kSameEntryName =
    QStringLiteral("%1 and %2 would both be stored as %3 in the zip file.");
inline const QString kArchiveIsSource =
    QStringLiteral("The zip file %1 cannot also be one of the files packed into it.");
inline const QString kOptionUnsupported =
    QStringLiteral("The zip option %1 is not supported, so nothing was written.");
inline const QString kEntryOutsideArchive =
    QStringLiteral("%1 cannot be stored with its folder names: it lies outside %2.");
// %1: the zip file, %2: the zip library's reason.
inline const QString kCannotOpen = QStringLiteral("The zip file %1 cannot be opened: %2");
inline const QString kCannotAdd = QStringLiteral("%1 cannot be added to the zip file: %2");
// %1: the file to pack, %2: why it cannot be read.
inline const QString kCannotRead = QStringLiteral("%1 cannot be read, so nothing was written: %2");
// %1: the entry, %2: the zip file, %3: the zip library's reason.
inline const QString kCannotRemove =
    QStringLiteral("%1 cannot be removed from the zip file %2: %3");
inline const QString kCannotWrite = QStringLiteral("The zip file %1 could not be written: %2");
inline const QString kNothingToDelete =
    QStringLiteral("None of the listed files is in the zip file %1.");

// Asked before anything is written when listed files do not exist; %1: the
// missing files, one per line.
inline const QString kMissingFilesTitle = QStringLiteral("Missing Files");
inline const QString kMissingFilesQuestion =
    QStringLiteral("These files are listed but do not exist:\n\n%1\n\n"
                   "Would you like to leave them out of the zip file?");
// The title of the message that shows why the zip file was not written.
inline const QString kZipFailedTitle = QStringLiteral("Zip File Not Written");

} // namespace PackagingTexts
