/*
 * Holds the wording of the checker's messages and of the skin comparison as templates, which the
 * code that reports fills in with QString::arg. A placeholder's number, not its position, decides
 * which argument it takes: a sentence may be reordered freely, but renumbering it means changing
 * its callers too. Some entries are only parts, set into another template or added to its end.
 * Being inline, each is one object for the whole program, however many files include it.
 */
#pragma once

#include <array>
#include <QString>

// Every message of the checker.  A message says what is wrong and what the
// device (or the editor's next save) makes of it.
namespace CheckTexts {

// The file as a whole
inline const QString kNotAFile = QStringLiteral("not an ordinary file");
// Worded for one problem that stands for all such lines: it belongs on the first of them, and %1
// is how many there are.
inline const QString kSomeLinesEndInLf = QStringLiteral(
    "%1 line(s) end with LF alone, the first here; the device takes only CR LF for a line end, "
    "so such a line runs on into the next");
inline const QString kAllLinesEndInLf = QStringLiteral(
    "every line ends with LF alone; the device takes only CR LF for a line end and reads the "
    "whole file as one line");
// The mark's bytes EF BB BF, read as Windows-1252. They are written as escapes so that the text
// does not hang on the encoding of this source file.
inline const QString kUtf8ByteOrderMark = QStringLiteral(
    "the file starts with a UTF-8 byte-order mark, which the device reads as the characters "
    "\"\u00EF\u00BB\u00BF\" in front of the first line");
// %1 is the text as meant and %2 the same bytes read as Windows-1252: "é", stored as C3 A9, shows
// as "Ã©".
inline const QString kUtf8Text = QStringLiteral(
    "the line is UTF-8 text; the device reads skin files as Windows-1252 and shows \"%1\" as "
    "\"%2\"");
// %1 is the hex digits alone, since "0x" is already in the text. 0x81 is such a byte.
inline const QString kUndefinedByte =
    QStringLiteral("the byte 0x%1 is no character in Windows-1252, the code page of skin files");

// Sections and entries
inline const QString kMissingSection = QStringLiteral(
    "%1 is missing: the device reads none of its entries, and a save puts them at the top of "
    "the file, outside any section");
// %3 takes a whole clause, one of the three that follow, which is why they start in lower case and
// have no full stop.
inline const QString kOutsideSection =
    QStringLiteral("%1 belongs in %2, but %3, so the device never reads it");
inline const QString kBeforeAnySection = QStringLiteral("it stands before any section");
inline const QString kAfterUnknownHeader =
    QStringLiteral("it stands under a header that names no section of a skin");
// Has placeholders of its own, to be filled in before it goes into kOutsideSection.
inline const QString kAfterRepeatedHeader =
    QStringLiteral("it stands under a second %1 header (the device reads the one on line %2)");
inline const QString kWrongSection =
    QStringLiteral("%1 belongs in %2; the device does not look for it in %3");
// The worse case of kWrongSection: the entry is not passed over but taken for a different one,
// named by %3.
inline const QString kTakenForOther =
    QStringLiteral("%1 belongs in %2; here the device reads it as the %3 entry");
inline const QString kDuplicateEntry =
    QStringLiteral("%1 is given again; the device reads only the one on line %2");
// The tildes are part of the text; %1 is what is left of the line in front of them.
inline const QString kLineSplit = QStringLiteral(
    "the device reads \"~~\" as a line break, so for it this line ends after \"%1\"");
// In "Key=a=b" the value the device reads is "a", which is %2.
inline const QString kValueCut =
    QStringLiteral("the value ends at the second \"=\": the device reads %1 as \"%2\"");
inline const QString kShortColorSet = QStringLiteral(
    "%1 gives %2 of its four colours (normal, heading, high, low), which counts as a full set: "
    "the rest are the defaults, %3");
// In the same order as the brackets in kShortColorSet; change the two together.
inline const std::array<QString, 4> kColorNames{QStringLiteral("normal"), QStringLiteral("heading"),
                                                QStringLiteral("high"), QStringLiteral("low")};
// Starts with a blank because it is added to the end of another message, as kNotInFile is.
inline const QString kSingleColoursIgnored = QStringLiteral(
    " (ColorHeadingText, ColorHighPriorityText and ColorLowPriorityText do not count for a full "
    "set)");
inline const QString kFontNameBlankInFile = QStringLiteral(
    "the font name \"%1\" holds blanks, which separate the fields of a caption: the device "
    "cannot read this line");
inline const QString kNotInFile = QStringLiteral(" (the device finds no %1 entry in the file)");

// Pictures
inline const QString kMissingPicture =
    QStringLiteral("the picture \"%1\" is not in the skin's folder");
inline const QString kMissingPictureAtPath = QStringLiteral("the picture \"%1\" does not exist");
inline const QString kPictureCase = QStringLiteral(
    "\"%1\" is \"%2\" on disk: the device finds it without regard to case, but other tools and "
    "zip listings may not");
inline const QString kPictureName = QStringLiteral(
    "the file name \"%1\" holds a blank, comma or equals sign, which the device cannot read");
// %1 is the name with its folder and %2 the bare one: "img/back.png" and "back.png".
inline const QString kPicturePath = QStringLiteral(
    "\"%1\" is given with its folder; the device looks for pictures beside the skin by bare "
    "name (\"%2\"), and a packed archive holds it under that name");
inline const QString kPictureOutside = QStringLiteral(
    "\"%1\" is the file %2, outside the skin's folder; a packed archive holds that file");
inline const QString kPictureTooLarge =
    QStringLiteral("\"%1\" is %2 x %3 pixels; pictures over %4 pixels on a side are refused");
inline const QString kNotAPicture = QStringLiteral("\"%1\" cannot be read as a picture");
inline const QString kPictureEndsEarly = QStringLiteral("\"%1\" ends early: the file is cut short");
inline const QString kPictureNotAFile = QStringLiteral("\"%1\" is not an ordinary file");
inline const QString kBackgroundSize =
    QStringLiteral("the background \"%1\" is %2 x %3 pixels; the screen is %4 x %5");
inline const QString kCellSize =
    QStringLiteral("%1 has cells of %2 x %3 pixels: the device paints nothing from it");
// The strip's own cell size comes first, as %2 and %3, then the size the skin gives, as %4 and %5.
inline const QString kBuiltinCells = QStringLiteral(
    "%1 is the built-in strip, whose cells are %2 x %3 pixels, but the skin gives %4 x %5");
// For example, 100 pixels with 16-pixel cells make 6 cells with 4 pixels left over.
inline const QString kNoWholeCells =
    QStringLiteral("\"%1\" is %2 pixels wide, which is no whole number of %3-pixel cells");
inline const QString kTooFewCells =
    QStringLiteral("\"%1\" holds %2 cells of %3 pixels; the device uses %4");
inline const QString kStripHeight =
    QStringLiteral("\"%1\" is %2 pixels high, but its cells are given as %3 high");

// Areas and captions
// %1 is the caption's key: "the Date caption".
inline const QString kCaptionNamed = QStringLiteral("the %1 caption");
inline const QString kNoArea = QStringLiteral(
    "%1 (%2) has no area: its right edge must lie right of its left, its bottom below its top");
// Takes the same four arguments in the same order as kBeyondScreen: name, area, screen width and
// height.
inline const QString kWhollyOffScreen =
    QStringLiteral("%1 (%2) lies wholly outside the %3 x %4 screen");
inline const QString kBeyondScreen = QStringLiteral("%1 (%2) reaches beyond the %3 x %4 screen");
// %1 and %2 are the area being checked, %3 and %4 the earlier one in the list that it meets.
inline const QString kOverlap =
    QStringLiteral("%1 (%2) overlaps %3 (%4); the device draws one over the other");
inline const QString kCaptionHidden =
    QStringLiteral("%1 (%2) has no area, so the device does not show it");
inline const QString kNoFontSize = QStringLiteral("%1 has a font size of %2 points");
// The height there is comes before the font and the height it needs: "is 14 pixels high, but its
// 10-point font needs 16".
inline const QString kCaptionTooLow =
    QStringLiteral("%1 is %2 pixels high, but its %3-point font needs %4");
inline const QString kCaptionAlign = QStringLiteral(
    "%1 is aligned \"%2\", which is none of Left, Center and Right: the device keeps whatever "
    "alignment it had before");

// Text that runs out of its area, with the sample content that shows it
inline const QString kTextTooWide =
    QStringLiteral("%1 (%2): \"%3\" needs %4 pixels, %5 more than there is room for (%6)");
inline const QString kTextPastRight =
    QStringLiteral("%1 (%2): \"%3\" runs %4 pixels past its right edge (%5)");
inline const QString kTextPastFoot = QStringLiteral(
    "%1 (%2): \"%3\" runs %4 pixels below its foot, where the device still shows its first rows "
    "(%5)");
// Two areas are involved: %1 is the one whose text runs over, %5 the one it runs into.
inline const QString kTextInto =
    QStringLiteral("%1 (%2): \"%3\" runs %4 pixels into the text of %5 (%6)");
// Where: the sample set, its language and the views.
inline const QString kTextWhere = QStringLiteral("%1 in %2, %3");
inline const QString kEveryView = QStringLiteral("every view");
inline const QString kOneView = QStringLiteral("the %1 view");
// "and" joins just two parts, so with three views or more %1 has to hold all but the last.
inline const QString kSomeViews = QStringLiteral("the %1 and %2 views");
// A long text is quoted by its start.
inline constexpr int kQuotedTextLength = 40;

// Names and texts
inline constexpr int kSkinNameMaxLength = 32;
inline const QString kSkinNameEmpty = QStringLiteral("the skin has no name");
inline const QString kSkinNameTooLong =
    QStringLiteral("the skin name \"%1\" has %2 characters; the device takes at most %3");
inline const QString kSkinNameChars = QStringLiteral(
    "the skin name \"%1\" holds a blank, comma or equals sign, which the device does not accept");
// About a name that would be written and not read back, whereas kFontNameBlankInFile is about a
// line already in a file.
inline const QString kFontNameCannotBeRead = QStringLiteral(
    "the font name \"%1\" holds a blank, tab, comma or equals sign: the caption cannot be read "
    "back");
// %3 is the code point in hex without its prefix: "Ω" goes with 03A9.
inline const QString kCannotStore = QStringLiteral(
    "%1 holds the character \"%2\" (U+%3), which a skin file cannot store: saving will fail");
// %3 is one of the three parts below. Each means something in a skin file: "~~" is read as a line
// break, a second equals sign ends the value and a tab separates fields.
inline const QString kCannotCarry = QStringLiteral(
    "%1 \"%2\" holds %3, which a skin file cannot carry: it will not read back as it is");
inline const QString kTildes = QStringLiteral("\"~~\"");
inline const QString kEqualsSign = QStringLiteral("an equals sign");
inline const QString kTab = QStringLiteral("a tab");
inline const QString kNegativeCount = QStringLiteral(
    "NbrBackgroundAll is %1: the %2 shared background(s) listed are not offered, yet packed, and "
    "the next save drops them");
// One argument fills both %2, as arg replaces every place with the same number: with 3 given and 5
// listed, the text ends "the next save writes 5".
inline const QString kCountDiffers = QStringLiteral(
    "NbrBackgroundAll is %1, but %2 shared background(s) are listed; the next save writes %2");

// Comparing two skins (hueloom-cli diff, the editor's Compare).
// "RectMain: 5,45,235,265 → 5,40,235,265"
inline const QString kMemberChange = QStringLiteral("%1: %2 \u2192 %3");
// Stands for an empty value, so that neither side of the arrow in kMemberChange is blank.
inline const QString kNoValue = QStringLiteral("\"\"");
// Entries counted from 1, as the list shows them.
inline const QString kBackgroundRemoved = QStringLiteral("Backgrounds: removed %1, entry %2");
inline const QString kBackgroundAdded = QStringLiteral("Backgrounds: added %1, entry %2");
inline const QString kBackgroundMoved = QStringLiteral("Backgrounds: moved %1, entry %2 \u2192 %3");
// For two pictures of the same size, which %2 gives once; kPictureChange would show the same size
// on both sides.
inline const QString kPictureOtherPixels = QStringLiteral("picture %1: other pixels, %2");
inline const QString kPictureChange = QStringLiteral("picture %1: %2 \u2192 %3");
inline const QString kPictureSize = QStringLiteral("%1 x %2");
// Takes the place of a size in kPictureChange: "picture a.bmp: 48 x 16 → missing".
inline const QString kPictureMissing = QStringLiteral("missing");
inline const QString kPictureUnreadable = QStringLiteral("unreadable");
// The author's lines as a unified diff.
inline const QString kLinesFromA = QStringLiteral("--- %1");
inline const QString kLinesFromB = QStringLiteral("+++ %1");
// Each side is already "N" or "N,K" when it gets here; the signs belong to the template.
inline const QString kLinesHunk = QStringLiteral("@@ -%1 +%2 @@");

// The sheet of the views that differ.
inline const QString kSheetA = QStringLiteral("A: %1");
inline const QString kSheetB = QStringLiteral("B: %1");
inline const QString kSheetChanges = QStringLiteral("Changes");
// Names the colours in words, so it has to change along with those the sheet is painted in.
inline const QString kSheetLegend =
    QStringLiteral("Red: the pixels that differ. Blue: around the places they lie in.");
inline const QString kNoViewDiffers = QStringLiteral("No view looks different.");

} // namespace CheckTexts
