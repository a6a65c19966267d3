#pragma once

#include <QString>

// Every message hueloom-cli prints of its own; the document, preview and
// packaging layers bring theirs.
namespace CliTexts {

// Usage errors.
inline const QString kNoCommand = QStringLiteral("no command given");
inline const QString kUnknownCommand = QStringLiteral("unknown command \"%1\"");
inline const QString kCommandPlaceholder = QStringLiteral("COMMAND ...");
inline const QString kUnknownOption = QStringLiteral("unknown option %1");
inline const QString kUnexpectedArgument = QStringLiteral("unexpected argument %1");
inline const QString kNeedsValue = QStringLiteral("%1 needs a value");
inline const QString kNeedsSkin = QStringLiteral("a skin file is needed");
inline const QString kOneSkinOnly = QStringLiteral("%1 takes one skin file");
inline const QString kNoOutputName = QStringLiteral("-o needs the name of the zip file");
inline const QString kUnknownView = QStringLiteral("unknown view \"%1\"");
inline const QString kNeedsView = QStringLiteral("render needs --view");
inline const QString kNeedsOut = QStringLiteral("render needs --out");
inline const QString kBadDate = QStringLiteral("--date wants YYYY-MM-DD, not \"%1\"");
inline const QString kBadScale =
    QStringLiteral("--scale wants a whole number from 1 to %1, not \"%2\"");
inline const QString kUnknownMember = QStringLiteral("unknown member \"%1\"");
inline const QString kNotAnAssignment = QStringLiteral("\"%1\" is not an assignment Member=value");

// Failures: "<what>: <why>".
inline const QString kFailedOn = QStringLiteral("%1: %2");
inline const QString kAlreadyExists =
    QStringLiteral("%1 already exists; new never overwrites a file");
inline const QString kCannotWritePicture = QStringLiteral("%1: cannot write the picture");
inline const QString kFolderMissing = QStringLiteral("the folder %1 does not exist");
inline const QString kOutputIsFolder = QStringLiteral("%1 is a folder");
inline const QString kOutputExists = QStringLiteral("%1 already exists; --force replaces it");
inline const QString kMissingFiles =
    QStringLiteral("these files of the skin do not exist; --skip-missing leaves them out:\n  %1");
inline const QString kLeavingOut = QStringLiteral("leaving out %1: it does not exist");
inline const QString kRemovedLeftover =
    QStringLiteral("removed %1, left behind by a pack that was interrupted");

// Values that set refuses.
inline const QString kNotAShortNumber =
    QStringLiteral("\"%1\" is not a whole number from -32768 to 32767");
inline const QString kNotAColour = QStringLiteral("\"%1\" is not a colour r,g,b");
inline const QString kNotABoolean = QStringLiteral("\"%1\" is neither true nor false");

} // namespace CliTexts
