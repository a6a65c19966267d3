#pragma once

#include <QString>

// The fixed user-facing texts of the document layer, shown by the editor.
namespace DocumentTexts {

inline const QString kProgramTitle = QStringLiteral("Hueloom");
inline const QString kNoFileSelected = QStringLiteral("No file selected");
inline const QString kLeftLargerThanRight = QStringLiteral(
    "Hueloom cannot make this adjustment. The left value cannot be larger than the right value.");
inline const QString kTopLargerThanBottom = QStringLiteral(
    "Hueloom cannot make this adjustment. The top value cannot be larger than the bottom value.");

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
inline const QString kUpdateNeedsBackgroundCount = QStringLiteral(
    "%1 cannot be updated: it has no NbrBackgroundAll entry in a [Bitmaps] section.");

// Why a member's value given as text is refused (hueloom-cli set).
inline const QString kValueNotAShortNumber =
    QStringLiteral("\"%1\" is not a whole number from -32768 to 32767");
inline const QString kValueNotAColour = QStringLiteral("\"%1\" is not a colour r,g,b");
inline const QString kValueNotABoolean = QStringLiteral("\"%1\" is neither true nor false");
inline const QString kValueHoldsControlCharacter = QStringLiteral(
    "the value holds a line break, a tab or another control character, which a skin file "
    "cannot keep");
inline const QString kValueHoldsSeparator = QStringLiteral(
    "\"%1\" holds a blank, a comma or \"=\", which separate a caption's fields in the file");

// The editor's home page, named in every new skin file and in the Help menu.
inline const QString kHomePage = QStringLiteral("https://www.hueloom.example/hueloom/");

} // namespace DocumentTexts
