#pragma once

#include <QString>

// The fixed user-facing texts of the document layer, shown by the editor.
namespace DocumentTexts {

inline const QString kProgramTitle = QStringLiteral("Hueloom");
inline const QString kNoFileSelected = QStringLiteral("No file selected");
inline const QString kNotARectangle =
    QStringLiteral("\"%1\" is not a rectangle: it needs four numbers, left,top,right,bottom.");
// %1 is the part, %2 the whole text.
inline const QString kRectPartNotANumber =
    QStringLiteral("\"%1\" in \"%2\" is not a whole number.");
inline const QString kLeftLargerThanRight = QStringLiteral(
    "Hueloom cannot make this adjustment. The left value cannot be larger than the right value.");
inline const QString kTopLargerThanBottom = QStringLiteral(
    "Hueloom cannot make this adjustment. The top value cannot be larger than the bottom value.");

// A picture file that holds less than its headers promise; %1 is the file.
inline const QString kPictureEndsEarly = QStringLiteral("%1 ends early: the file is cut short");

// Why a skin file could not be read or written.  %1 is the line number, %2
// the line as read, %3 what is wrong with it.
inline const QString kReadErrorAtLine = QStringLiteral("Line %1 (\"%2\"): %3");
inline const QString kNotAShortNumber =
    QStringLiteral("\"%1\" is not a whole number from -32768 to 32767 (%2).");
inline const QString kNotALongNumber =
    QStringLiteral("\"%1\" is not a whole number from -2147483648 to 2147483647 (%2).");
inline const QString kNeedsValue = QStringLiteral("%1 needs \"=\" followed by its value.");
inline const QString kStripNeedsFields =
    QStringLiteral("%1 needs a file name, a width and a height, separated by tabs.");
inline const QString kRectNeedsFour =
    QStringLiteral("%1 needs four numbers: left,top,right,bottom.");
inline const QString kColorNeedsThree =
    QStringLiteral("%1 needs a colour of three numbers: red,green,blue.");
inline const QString kColorSetEmptyPiece =
    QStringLiteral("%1 has an empty colour (is there a tab or blank at the end of the line?).");
inline const QString kTextNeedsFields =
    QStringLiteral("%1 needs a location, an alignment, a font and a colour, separated by tabs.");
inline const QString kTextLocationNeedsFour =
    QStringLiteral("%1 needs a location of four numbers: left,top,right,bottom.");
inline const QString kFontNeedsThree = QStringLiteral(
    "%1 needs a font written as name,size,weight (a font name cannot hold a blank).");
inline const QString kNoBackgroundCount = QStringLiteral(
    "The file has no NbrBackgroundAll entry in a [Bitmaps] section, so it cannot be read as a "
    "skin (are its lines ended with CR LF?).");
inline const QString kCannotEncode = QStringLiteral(
    "The skin cannot be saved: the character \"%1\" (U+%2) cannot be stored in a skin file.");
// A skin's text typed by the author that no skin file could hold.
inline const QString kCannotStoreCharacter =
    QStringLiteral("the character \"%1\" (U+%2) cannot be stored in a skin file.");
inline const QString kTextTooLarge =
    QStringLiteral("The text is %1 bytes long, and a skin file can be at most %2 bytes.");
inline const QString kUpdateNeedsBackgroundCount = QStringLiteral(
    "%1 cannot be updated: it has no NbrBackgroundAll entry in a [Bitmaps] section.");

// The file counts its shared backgrounds in 16 bits.  %1 is the count, %2
// the limit.
inline const QString kTooManyBackgroundsToRead =
    QStringLiteral("The file has %1 shared backgrounds (BackgroundAll lines); a skin can hold "
                   "at most %2.");
// %1 the name, %2 the limit.
inline const QString kCannotAddBackground = QStringLiteral(
    "%1 cannot be added: the skin already has %2 shared backgrounds, as many as a skin file can "
    "hold.");
inline const QString kCannotRemoveBackground =
    QStringLiteral("Removing %1 would split names holding \"~~\" into more than %2 shared "
                   "backgrounds, more than a skin file can hold.");
// Saving refuses what reading the file back would refuse.  %1 is the path.
inline const QString kTooLargeToSave = QStringLiteral(
    "%1 was not saved: it would be %2 bytes long, and a skin file can be at most %3 bytes.");
inline const QString kWouldNotReadBack =
    QStringLiteral("%1 was not saved: the file written would not read back. %2");

// Reading a skin file.  %1 is the path, which starts every reason about the
// file itself (a reason about a line names the line instead).
inline const QString kCannotOpen = QStringLiteral("%1 cannot be opened: %2");
inline const QString kCannotRead = QStringLiteral("%1 cannot be read: %2");
inline const QString kTooLargeToRead =
    QStringLiteral("%1 is too large (%2 bytes) to be a skin file; the largest is %3 bytes.");

// Skins and pictures are read only from ordinary files.  %1 is the path, %2
// the kind of thing it is.
inline const QString kIsNotAFile = QStringLiteral("%1 is %2, not an ordinary file.");
inline const QString kKindFolder = QStringLiteral("a folder");
inline const QString kKindDevice = QStringLiteral("a device");
inline const QString kKindPipe = QStringLiteral("a pipe");
inline const QString kKindSocket = QStringLiteral("a socket");
inline const QString kKindOther = QStringLiteral("a special file");

// Writing a file.  %1 is the path, %2 the system's reason.
inline const QString kCannotWrite = QStringLiteral("Cannot write %1: %2");
inline const QString kCannotSaveOver =
    QStringLiteral("%1 was not saved: it is %2, not an ordinary file.");
// A save replaces the file by a new one, which takes the old one's owner,
// group and permissions where the system allows.  %1 is the path.
inline const QString kOwnerNotKept =
    QStringLiteral("%1 was saved, but it now belongs to %2 instead of %3.");
inline const QString kUserAndGroup = QStringLiteral("user %1 and group %2");
inline const QString kModeNotKept =
    QStringLiteral("%1 was saved, but its permissions are now %2 instead of %3.");
// %2 the number of other names.
inline const QString kLinksSeparated = QStringLiteral(
    "%1 was saved as a new file: its %2 other name(s) (hard links) still show the skin as it "
    "was before this save.");

// Why a recovery copy of unsaved changes cannot be used.  %1 is the copy's
// file, %2 one of the reasons below.
inline const QString kRecoveryCopyRefused =
    QStringLiteral("The recovery copy %1 cannot be used: %2.");
inline const QString kRecoveryCutShort = QStringLiteral("it is cut short or damaged (%1)");
inline const QString kRecoveryNotOurs = QStringLiteral("it is no recovery copy of Hueloom");
inline const QString kRecoveryOtherFormat =
    QStringLiteral("it was written in format %1, which this Hueloom does not know");
inline const QString kRecoveryValueDamaged =
    QStringLiteral("its value \"%1\" is missing or damaged");
inline const QString kRecoveryTextDamaged =
    QStringLiteral("its skin text does not match the check written with it");
inline const QString kRecoveryTextUnreadable = QStringLiteral("its skin text cannot be read: %1");
// %1 the copy's size, %2 the largest there can be.
inline const QString kRecoveryTooLarge =
    QStringLiteral("it is larger (%1 bytes) than a recovery copy can be (%2 bytes)");

// Why a member's value given as text is refused (hueloom-cli set).
inline const QString kValueNotAShortNumber =
    QStringLiteral("\"%1\" is not a whole number from -32768 to 32767");
inline const QString kValueNotAColour = QStringLiteral("\"%1\" is not a colour r,g,b");
inline const QString kValueNotABoolean = QStringLiteral("\"%1\" is neither true nor false");
inline const QString kValueHoldsControlCharacter = QStringLiteral(
    "the value holds a line break, a tab or another control character, which a skin file "
    "cannot keep");
inline const QString kValueChangedByEntries =
    QStringLiteral("%1 changes only as backgrounds are added and removed");
inline const QString kValueHoldsSeparator = QStringLiteral(
    "\"%1\" holds a blank, a comma or \"=\", which separate a caption's fields in the file");

// The editor's home page, named in every new skin file and in the Help menu.
inline const QString kHomePage = QStringLiteral("https://www.hueloom.example/hueloom/");

} // namespace DocumentTexts
