#pragma once

#include "platform/prompter.h"

#include <array>
#include <QString>

// Every fixed text the editor window and its dialogs show: titles, captions,
// tooltips and messages.
namespace EditorTexts {

// Window titles.
inline const QString kWindowTitle = QStringLiteral("Glanceway Hueloom");
// Follows the skin file's name; "[*]" is where the unsaved-changes mark goes.
inline const QString kTitleSuffix = QStringLiteral("[*] - Glanceway Hueloom");
inline const QString kUntitled = QStringLiteral("[Untitled]");
inline const QString kWorkingDirectory = QStringLiteral("Working Directory: ");
// The status line after the preview met a picture it cannot read; %1 says
// why, naming it.  With several, the first is shown and the tooltip holds
// them all.
inline const QString kPreviewShowsWhite = QStringLiteral("%1; white is shown instead.");
inline const QString kPreviewShowsBuiltinStrip =
    QStringLiteral("%1; the built-in strip is shown instead.");
inline const QString kMorePicturesUnreadable = QStringLiteral(" (%1 more: point here)");
inline const QString kNoSkinOpen =
    QStringLiteral("Create a new skin with File, New (Ctrl+N), or open one with File, Open "
                   "(Ctrl+O).");
inline const QString kOpenExampleSkin = QStringLiteral("&Open the example skin");

// Menus and tools: caption, description.
inline const QString kMenuFile = QStringLiteral("&File");
inline const QString kMenuHelp = QStringLiteral("&Help");
inline const QString kNew = QStringLiteral("&New");
inline const QString kNewDescription = QStringLiteral("Create a new skin file");
inline const QString kOpen = QStringLiteral("&Open...");
inline const QString kOpenDescription = QStringLiteral("Open a skin file");
inline const QString kSave = QStringLiteral("&Save");
inline const QString kSaveDescription = QStringLiteral("Save the current skin file");
inline const QString kSaveAs = QStringLiteral("Save &As...");
inline const QString kCreateZipFile = QStringLiteral("&Create Zip File...");
inline const QString kProgramOptions = QStringLiteral("&Program Options");
inline const QString kExit = QStringLiteral("&Exit");
inline const QString kContents = QStringLiteral("&Contents");
inline const QString kVisitHueloomWebsite = QStringLiteral("&Visit Hueloom Website");
inline const QString kVisitTallowickWebsite = QStringLiteral("Visit the &Tallowick Website");
inline const QString kAbout = QStringLiteral("&About");
inline const QString kBorders = QStringLiteral("&Borders");
inline const QString kBordersDescription = QStringLiteral("Display borders around all the areas");
inline const QString kAutoPreserve = QStringLiteral("&Auto Preserve");
inline const QString kAutoPreserveDescription =
    QStringLiteral("Turn on/off auto preserve of right and bottom properties");
// "&1 C:\skins\blue.gwy"
inline const QString kRecentFileCaption = QStringLiteral("&%1 %2");

// The save-changes prompt.
inline const QString kSaveSkinTitle = QStringLiteral("Save Skin?");
inline const QString kSaveSkinText =
    QStringLiteral("Something in your skin has changed. Would you like Hueloom to save your file?");

// Open, Save As.
inline const QString kSkinFilter = QStringLiteral("Glanceway Skins (*.gwy)|*.gwy");
inline const QString kSkinExtension = QStringLiteral(".gwy");
inline const QString kOpenTitle = QStringLiteral("Open Glanceway Skin");
inline const QString kSaveTitle = QStringLiteral("Save Glanceway Skin");
inline const QString kSaveAsTitle = QStringLiteral("Save As");
inline const QString kSaveAsOtherFolder = QStringLiteral(
    "You have chosen to save into a different directory than the current working directory.  "
    "Any images you may have selected may not be in that directory.\r\n\r\n"
    "Would you like Hueloom to copy over any images that may not be in your new directory?");

// Failures the editor tells about.  %1 is a path, %2 the reason.
inline const QString kCannotOpenTitle = QStringLiteral("Open Glanceway Skin");
inline const QString kCannotOpen =
    QStringLiteral("Hueloom cannot open the skin %1.\n\n%2\n\nThe skin that was open stays open.");
inline const QString kCannotOpenNothingOpen =
    QStringLiteral("Hueloom cannot open the skin %1.\n\n%2");
inline const QString kCannotSaveTitle = QStringLiteral("Save Glanceway Skin");
inline const QString kCannotSave = QStringLiteral(
    "Hueloom could not save the skin %1.\n\n%2\n\nYour changes are still here; the file on disk "
    "is as it was.");
inline const QString kRecentMissingTitle = QStringLiteral("Recent File");
inline const QString kRecentMissing =
    QStringLiteral("The skin %1 no longer exists.\n\nWould you like to take it off the list of "
                   "recent files?");
inline const QString kNotCopiedTitle = QStringLiteral("Save As");
// %1 is one line per picture: "name: reason".
inline const QString kNotCopied = QStringLiteral(
    "These pictures could not be copied into the new folder, so the skin still names them "
    "where they were:\n\n%1");
inline const QString kNotCopiedLine = QStringLiteral("%1: %2");
inline const QString kCopyFailed = QStringLiteral("the copy failed (%1)");
inline const QString kRecentNotStored =
    QStringLiteral("The list of recent files could not be stored. It applies to this session "
                   "only.");

// The main panel: skin name and tabs.
inline const QString kSkinName = QStringLiteral("Skin &Name:");
// Alt and the marked letter raise a panel; none is a menu's (F, E, V, H),
// the skin name's (N) or the empty window's example button's (O).
inline const QString kPanelTabs = QStringLiteral("&Bitmaps|Too&lbars|&Areas|&Text|&Main Text|");
inline const QString kShowBorders = QStringLiteral("Show Area Borders");

// Bitmaps panel.
inline const QString kBackgroundsHeading = QStringLiteral("Backgrounds (Click Filename to View)");
inline const QString kBackAdd = QStringLiteral("Add");
inline const QString kBackAddTip = QStringLiteral("Add a background image to the list");
inline const QString kBackRemove = QStringLiteral("Remove");
inline const QString kBackRemoveTip = QStringLiteral("Remove the selected background image");
inline const QString kMoveUp = QStringLiteral("Move Up");
inline const QString kMoveDown = QStringLiteral("Move Dn");
inline const QString kOpenButton = QStringLiteral("...");
inline const QString kViewButton = QStringLiteral("View");
inline const QString kImportTip = QStringLiteral("Import");

// The image slots' dialogs and the drop-down of their boxes.
inline const QString kBackgroundFilter =
    QStringLiteral("Images (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp");
inline const QString kBackgroundPatterns = QStringLiteral("*.jpg;*.gif;*.bmp");
inline const QString kStripFilter = QStringLiteral("Toolbar Images (*.bmp)|*.bmp");
inline const QString kStripPatterns = QStringLiteral("*.bmp");
// Both kinds of slot offer ".jpg" for a typed name without an extension.
inline const QString kImageExtension = QStringLiteral(".jpg");

// Taking a picture into the skin.
inline const QString kReplaceFileTitle = QStringLiteral("Replace File?");
inline const QString kReplaceFile =
    QStringLiteral("An image with that name already exists in the same folder as your skin.  "
                   "Would you like to replace it?");
inline const QString kInvalidFileNameTitle = QStringLiteral("Invalid File Name");
// %1 the file's name, %2 the corrected name.
inline const QString kInvalidFileName = QStringLiteral(
    "Files to be used in glanceway cannot have any spaces, commas, or equals signs.  Would you "
    "like Hueloom to rename this file '%1' to '%2'?\r\n\r\nIf you select No then you will need "
    "to rename the file yourself before Hueloom will add it to your skin.");
// Failures while taking a picture: told in one box, after which the slot,
// the skin and the files are as they were.
inline const QString kImageNotTakenTitle = QStringLiteral("Image Not Taken");
inline const QString kImageCopiedTitle = QStringLiteral("Image Copied");
// %1 the picture, %2 the folder, %3 the reason.
inline const QString kImageNotCopied =
    QStringLiteral("Hueloom could not copy %1 into %2.\n\n%3\n\nThe skin and the pictures in its "
                   "folder are as they were.");
// %1 the file, %2 the new name, %3 the reason.
inline const QString kImageNotRenamed =
    QStringLiteral("Hueloom could not rename %1 to %2.\n\n%3\n\nThe skin and the file are as "
                   "they were.");
// %1 the name.
inline const QString kRenameTargetTaken =
    QStringLiteral("A file named %1 is in that folder already; Hueloom leaves both files as they "
                   "are.");
// %1 the file, %2 the largest width and height.
inline const QString kNotAPicture =
    QStringLiteral("Hueloom cannot read %1 as a picture: it is not a BMP, JPEG or GIF file, it "
                   "is damaged, or it is larger than %2 by %2 pixels.");
inline const QString kImageUnchanged = QStringLiteral("\n\nThe skin is as it was.");
// %1 and %2 the cell's width and height.
inline const QString kStripKeepsCells =
    QStringLiteral("\n\nThe strip keeps its cell size of %1 by %2 pixels.");
inline const QString kStripNotMeasuredTitle = QStringLiteral("Image Strip");

// The Add Background dialog.
inline const QString kAddBackgroundTitle = QStringLiteral("Add Background");
inline const QString kImportBackgroundTitle = QStringLiteral("Import Background");
inline const QString kOpenBackgroundTip = QStringLiteral("Open a background");
inline const QString kImportBackgroundTip = QStringLiteral("Import a background");
inline const QString kBackgroundName = QStringLiteral("Background");
inline const QString kCancel = QStringLiteral("Cancel");

// Areas panel.
inline const QString kAreaTabs = QStringLiteral("Main|Toolbar 1|");
inline const QString kDivideToolbar = QStringLiteral("Specify individual button placement");
inline const QString kToolbarButtonsNote =
    QStringLiteral("Note:  Specifying the place of individual toolbar buttons is only supported "
                   "with Glanceway versions 1.1.009 and higher.");

// Text panel.
inline const QString kDateFrame = QStringLiteral("Date");
inline const QString kDateFrameTip = QStringLiteral("Properties for the Date caption");
inline const QString kToolbarFrame = QStringLiteral("Toolbar");
inline const QString kToolbarFrameTip = QStringLiteral("Properties for the Toolbar caption");
inline const QString kAlign = QStringLiteral("Align:");
inline const QString kFont = QStringLiteral("Font:");
inline const QString kFontName = QStringLiteral("Tahoma");
inline const QString kColor = QStringLiteral("Color:");
inline const QString kLocation = QStringLiteral("Location");

// Main Text panel.
inline const QString kColorTabs =
    QStringLiteral("(All Views)|Agenda|Mail|Tasks|Launcher|My Glance|");
inline const QString kEnableColors = QStringLiteral("Enable colors in this view");
inline const QString kEnableColorsNote = QStringLiteral(
    "This will override the colors used in the (All Views) tab for this view only.  You can use "
    "this if you have a mixture of light and dark backgrounds assigned to different views.");
inline const QString kColorHeading = QStringLiteral("Heading Color");
inline const QString kColorHeadingTip =
    QStringLiteral("Color of heading inside the agenda, etc. views");
inline const QString kColorHigh = QStringLiteral("High Priority Color");
inline const QString kColorHighTip = QStringLiteral("Color of high priority items");
inline const QString kColorNormal = QStringLiteral("Normal Priority Color");
inline const QString kColorNormalTip = QStringLiteral("Color of normal priority items");
inline const QString kColorLow = QStringLiteral("Low Priority Color");
inline const QString kColorLowTip = QStringLiteral("Color of low priority items");

// About box.
inline const QString kAboutTitle = QStringLiteral("About Hueloom");
inline const QString kAboutName = QStringLiteral("Hueloom");
inline const QString kAboutVersion = QStringLiteral("Version: %1");
inline const QString kAboutLegal =
    QStringLiteral("Copyright \u00A9 2026 the Hueloom developers. Hueloom is free to use, copy "
                   "and share. It comes with no warranty of any kind.");
inline const QString kAboutVisit = QStringLiteral("Visit the Hueloom Website!");
inline const QString kOk = QStringLiteral("&OK");

// Create Zip File: the question before packing, and what "No" may meet.
inline const QString kZipMustSave =
    QStringLiteral("You must save your skin first.  Would you like Hueloom to save your skin now?");
inline const QString kZipTitle = QStringLiteral("Create Zip File");
inline const QString kZipNothingSaved =
    QStringLiteral("There is no saved skin to pack yet.  Save your skin first, then create its "
                   "zip file.");
// %1 the skin file, %2 the reason.
inline const QString kZipCannotRead = QStringLiteral(
    "Hueloom cannot read the skin %1 as it was last saved, so there is nothing to pack.\n\n%2");

// The Create Zip File dialog.
inline const QString kZipFilesLabel =
    QStringLiteral("These files will be included in your zip archive.");
inline const QString kZipAdd = QStringLiteral("Add");
inline const QString kZipRemove = QStringLiteral("Remove");
inline const QString kZipSaveAsLabel = QStringLiteral("Save your zip file as:");
inline const QString kZipBrowse = QStringLiteral("...");
inline const QString kZipBrowseTip = QStringLiteral("Choose where to save the zip file");
inline const QString kZipAddTitle = QStringLiteral("Add File to Zip");
inline const QString kZipAddFilter = QStringLiteral(
    "Image/Text Files (*.txt;*.jpg;*.gif;*.bmp)|*.txt;*.jpg;*.gif;*.bmp|All Files (*.*)|*.*");
inline const QString kZipFilter = QStringLiteral("Zip Files (*.zip)|*.zip");
inline const QString kZipExtension = QStringLiteral("zip");
inline const QString kZipMissingTip = QStringLiteral("This file does not exist.");
// %1 the file, every link followed.
inline const QString kZipOutsideTip =
    QStringLiteral("This file comes from outside the skin's folder: %1");
// %1 the file chosen, %2 the listed file of the same name.
inline const QString kZipAlreadyListed =
    QStringLiteral("%1 was not added: the list already holds %2, and a zip file keeps only one "
                   "file of a name.");
inline const QString kZipNoDirectoryTitle = QStringLiteral("No Directory");
inline const QString kZipNoDirectory = QStringLiteral(
    "You have specified a directory that does not exist.  Please check this and try again.");
inline const QString kZipOverwriteTitle = QStringLiteral("Overwrite Zip File?");
inline const QString kZipOverwrite =
    QStringLiteral("There is already a zip file by that name in this directory.  Would you like "
                   "to overwrite this file?");
// %1 the missing files, one per line.
inline const QString kZipMissingTitle = QStringLiteral("Missing Files");
inline const QString kZipMissing =
    QStringLiteral("These files are listed but do not exist:\n\n%1\n\nWould you like to leave "
                   "them out of the zip file?  Choose No to go back to the list.");
// %1 the writer's reason.
inline const QString kZipNotWrittenTitle = QStringLiteral("Zip File Not Written");
inline const QString kZipNotWritten =
    QStringLiteral("Hueloom could not write the zip file.\n\n%1\n\nA zip file that was there "
                   "before is as it was.  You can choose another name or place and try again.");
// %1 the zip file, %2 how many files it holds (one of the three below).
inline const QString kZipWritten = QStringLiteral("The zip file %1 was written.  It holds %2.");
inline const QString kZipNoFiles = QStringLiteral("no files");
inline const QString kZipOneFile = QStringLiteral("1 file");
inline const QString kZipFiles = QStringLiteral("%1 files");
// The progress of a long write; %1 the zip file.
inline const QString kZipWriting = QStringLiteral("Writing %1...");
inline const QString kZipStopping = QStringLiteral("Stopping...");

// Tallowick's page for its handheld software.
inline const QString kTallowickPage = QStringLiteral("https://www.tallowick.example/pocketpc/");

// The image slots: the row's label, the open and import buttons' tooltips and
// the import dialog's title (the open button of a background says "Open").
struct SlotTexts {
    QString label;
    QString openTip;
    QString importTip;
    QString dialogTitle;
};

inline const std::array<SlotTexts, 5> kBackgroundSlots{{
    {QStringLiteral("Agenda Background"), QStringLiteral("Open an Agenda background"),
     QStringLiteral("Import an Agenda background"), QStringLiteral("Import Agenda Background")},
    {QStringLiteral("Email Background"), QStringLiteral("Open an Email background"),
     QStringLiteral("Import an Email background"), QStringLiteral("Import Email Background")},
    {QStringLiteral("Tasks Background"), QStringLiteral("Open a Tasks background"),
     QStringLiteral("Import a Tasks background"), QStringLiteral("Import Tasks Background")},
    {QStringLiteral("Launcher Background"), QStringLiteral("Open a Launcher background"),
     QStringLiteral("Import a Launcher background"), QStringLiteral("Import Launcher Background")},
    {QStringLiteral("My Glance Background"), QStringLiteral("Open a My Glance background"),
     QStringLiteral("Import a My Glance background"),
     QStringLiteral("Import My Glance Background")},
}};

inline const std::array<QString, 5> kViewButtonTips{
    QStringLiteral("Show the Agenda view"), QStringLiteral("Show the Email view"),
    QStringLiteral("Show the Tasks view"), QStringLiteral("Show the Launcher view"),
    QStringLiteral("Show the My Glance view")};

inline const std::array<SlotTexts, 4> kStripSlots{{
    {QStringLiteral("Toolbar Image"), QStringLiteral("Open a Toolbar image"),
     QStringLiteral("Import a Toolbar image"), QStringLiteral("Import Toolbar Background")},
    {QStringLiteral("Second Toolbar Image"), QStringLiteral("Open a Second toolbar image"),
     QStringLiteral("Import a Second Toolbar image"),
     QStringLiteral("Import Second Toolbar Background")},
    {QStringLiteral("POOM Toolbar Image"), QStringLiteral("Open a POOM toolbar image"),
     QStringLiteral("Import a POOM image"), QStringLiteral("Import POOM Toolbar Background")},
    {QStringLiteral("Page Select Image"), QStringLiteral("Open a Page Select image"),
     QStringLiteral("Import Page Select image"),
     QStringLiteral("Import Page Select Toolbar Background")},
}};

// Caption and tooltip of a rectangle editor.
struct EditorCaption {
    QString caption;
    QString tip;
};

inline const QString kToolbarPlacedTip = QStringLiteral("This defines where the Toolbar is placed");
inline const EditorCaption kRectToolbar{QStringLiteral("Toolbar"), kToolbarPlacedTip};
inline const EditorCaption kRectSecondBar{
    QStringLiteral("Second Toolbar"),
    QStringLiteral("This defines where the view specific tools are placed")};
inline const EditorCaption kRectPageSelect{
    QStringLiteral("Page Select"),
    QStringLiteral("This defines where the page selection icons are placed")};
inline const EditorCaption kRectOptionBtn{
    QStringLiteral("Option Button"),
    QStringLiteral("This defines where the option area is placed")};
inline const EditorCaption kRectMain{
    QStringLiteral("Main"), QStringLiteral("This defines where the main data area is placed")};
inline const EditorCaption kRectAgenda{QStringLiteral("Agenda"), kToolbarPlacedTip};
inline const EditorCaption kRectMail{QStringLiteral("Mail"), kToolbarPlacedTip};
inline const EditorCaption kRectTasks{QStringLiteral("Tasks"), kToolbarPlacedTip};
inline const EditorCaption kRectLauncher{QStringLiteral("Launcher"), kToolbarPlacedTip};
inline const EditorCaption kRectMyGlance{QStringLiteral("My Glance"), kToolbarPlacedTip};

// Files dropped from the file manager.  %1 is a file's name or path.
inline const QString kDropTitle = QStringLiteral("Drop");
inline const QString kDropOneFile = QStringLiteral("Drop one file at a time.");
inline const QString kDropNotLocal = QStringLiteral("Only files on this computer can be dropped.");
inline const QString kDropFolder = QStringLiteral("%1 is a folder; drop a picture file.");
// %2 the kinds of file the slot takes: ".jpg, .gif, .bmp".
inline const QString kDropNotAPicture =
    QStringLiteral("%1 cannot be used here: drop a picture of the kind %2.");

inline const QString kDropOnWindow =
    QStringLiteral("Drop a skin file (.gwy) on the window to open it, or a picture on a picture's "
                   "box, on the list of backgrounds or on the preview.");

// The skin file changed on disk by another program.  %1 is its path.
inline const QString kSkinChangedTitle = QStringLiteral("Skin Changed");
inline const QString kSkinChanged =
    QStringLiteral("The skin %1 was changed outside Hueloom.\n\nWould you like to read it again?");
inline const QString kSkinChangedLosing =
    QStringLiteral("The skin %1 was changed outside Hueloom.\n\nWould you like to read it again? "
                   "The changes you made here since you last saved would be lost.");

// The skin file deleted or moved away by another program.  %1 is its path.
inline const QString kSkinGoneTitle = QStringLiteral("Skin File Gone");
inline const QString kSkinGone =
    QStringLiteral("The skin file %1 was deleted or moved outside Hueloom.\n\nThe skin stays open "
                   "here as it is, with its changes; Save will write the file again.");
// Save over a skin file that another program changed.  %1 is its path.
inline const QString kOverwriteChanged =
    QStringLiteral("The skin file %1 was changed outside Hueloom since Hueloom last read or saved "
                   "it.\n\nWould you like to overwrite it with the skin as it is here, or to save "
                   "the skin under another name?");
inline const AnswerCaptions kOverwriteAnswers{QStringLiteral("&Overwrite"),
                                              QStringLiteral("Save &As...")};

// Recovery copies of unsaved changes, offered back after a crash.  %1 is the
// skin file's name (or kRecoverUntitled), %2 the time of the last change.
inline const QString kRecoverTitle = QStringLiteral("Recover Unsaved Changes");
inline const QString kRecoverQuestion =
    QStringLiteral("Hueloom was closed with unsaved changes to %1 (last change %2). Recover them?");
inline const QString kRecoverUntitled = QStringLiteral("an untitled skin");
// %1 the skin file's path.
inline const QString kRecoverSkinFile = QStringLiteral("\n\nThe skin file: %1");
inline const QString kRecoverFileChanged = QStringLiteral(
    "\n\nThe skin file has been changed since these changes were made. Recovering them shows "
    "them in place of what the file holds now; saving writes them over it.");
// %1 which copy this is, %2 how many there are.
inline const QString kRecoverOneOfMany =
    QStringLiteral("\n\n(Recovery copy %1 of %2, the newest first.)");
inline const AnswerCaptions kRecoverAnswers{QStringLiteral("&Recover"), QStringLiteral("&Discard"),
                                            QStringLiteral("&Later")};
// Follows the skin file's name in the title while the skin shown is one
// recovered and not saved yet.
inline const QString kRecoveredMark = QStringLiteral(" (recovered)");
// %1 the copies, one a line, each with why it could not be read.
inline const QString kRecoveryDamagedTitle = QStringLiteral("Recovery Copies Removed");
inline const QString kRecoveryDamaged =
    QStringLiteral("These recovery copies of unsaved changes could not be read, and have been "
                   "removed:\n\n%1");
// On the status line; %1 says why.
inline const QString kRecoveryNotWritten =
    QStringLiteral("No recovery copy of the unsaved changes could be written: %1");
// %1 the folder of the recovery copies.
inline const QString kRecoveryFolderNotMade =
    QStringLiteral("the folder %1 cannot be made or written to");

// Check Skin: the report of every problem a device user would meet.
inline const QString kCheckSkin = QStringLiteral("Chec&k Skin");
inline const QString kCheckSkinDescription =
    QStringLiteral("List every problem a device user would meet in this skin");
// The Source pane.
inline const QString kShowSource = QStringLiteral("&Source");
inline const QString kShowSourceDescription =
    QStringLiteral("Show the skin's text beside the preview, as Save would write it");
inline const QString kSourceTitle = QStringLiteral("Source");
inline const QString kSourceApply = QStringLiteral("A&pply");
inline const QString kSourceApplyTip =
    QStringLiteral("Make the skin what the text says (Ctrl+Return)");
inline const QString kSourceRevert = QStringLiteral("&Revert");
inline const QString kSourceRevertTip =
    QStringLiteral("Drop what was typed and show the skin's text again (Esc)");
inline const QString kEditSource = QStringLiteral("Edit Source");
// %1 the reader's reason, which names the line.
inline const QString kSourceNotApplied = QStringLiteral("Not applied. %1");
inline const QString kSourceAskNotRead = QStringLiteral(
    "The text typed in the Source pane does not read as a skin, so it was not applied:\n\n%1\n\n"
    "Go back to the text to correct it? No drops what was typed.");
inline const QString kSourceChangedWhileTyping = QStringLiteral(
    "The skin has changed since you began typing here. Apply makes it this text; Revert shows "
    "the skin's text again.");
inline const QString kSourceLineChanged = QStringLiteral("Changed since the skin was last saved");
inline const QString kSourceLinesGone =
    QStringLiteral("Lines of the saved skin were removed just above");
inline const QString kSourceGoToControl = QStringLiteral("&Go to Control");
inline const QString kSourceUndoTyping = QStringLiteral("&Undo Typing");
inline const QString kSourceRedoTyping = QStringLiteral("&Redo Typing");
inline const QString kSourceCut = QStringLiteral("Cu&t");
inline const QString kSourceCopy = QStringLiteral("&Copy");
inline const QString kSourcePaste = QStringLiteral("&Paste");
inline const QString kSourceSelectAll = QStringLiteral("Select &All");

inline const QString kCheckTitle = QStringLiteral("Skin Check");
inline const QString kCheckLine = QStringLiteral("Line");
inline const QString kCheckProblem = QStringLiteral("Problem");
// "error [missing-picture] sky.bmp does not exist"
inline const QString kCheckRow = QStringLiteral("%1 [%2] %3");
// %1 what was checked: the file, or the skin as it is in the window.
inline const QString kCheckClean = QStringLiteral("%1: no problems found.");
inline const QString kCheckSummary =
    QStringLiteral("%1: %2 error(s), %3 warning(s). Double-click one to go to it.");
inline const QString kCheckUnsaved = QStringLiteral("The skin as it is in the window (not saved)");
inline const QString kCheckBeforePacking = QStringLiteral(
    "Checking the skin found %1 error(s), listed in Skin Check: the device may not show it as "
    "you expect.\n\nWould you like to pack it all the same?");

// Compare with Saved and Compare with: what differs between the skin in the
// window and its saved file, or another skin.
inline const QString kCompareWithSaved = QStringLiteral("Compare with Sa&ved...");
inline const QString kCompareWithSavedDescription =
    QStringLiteral("Show what differs between the skin in the window and its saved file");
inline const QString kCompareWith = QStringLiteral("Co&mpare with...");
inline const QString kCompareWithDescription =
    QStringLiteral("Show what differs between the skin in the window and another skin");
inline const QString kCompareTitle = QStringLiteral("Compare Skins");
inline const QString kCompareOpenTitle = QStringLiteral("Compare with Glanceway Skin");
// The two sides as the columns head them, and as the summary tells them.
inline const QString kCompareSaved = QStringLiteral("Saved");
inline const QString kCompareWindow = QStringLiteral("In the window");
inline const QString kCompareSavedFile = QStringLiteral("the saved file");
inline const QString kCompareWindowSkin = QStringLiteral("the skin in the window");
inline const QString kCompareNotSaved = QStringLiteral(
    "The skin has not been saved yet, so there is no saved file to compare it with.");
// %1 the file, %2 why.
inline const QString kCompareCannotRead = QStringLiteral("Cannot compare with %1:\n\n%2");
// %1 and %2 the two skins as the summary tells them.
inline const QString kCompareSame = QStringLiteral("%1 (A) and %2 (B) are the same.");
inline const QString kCompareSummary =
    QStringLiteral("%3 difference(s) between %1 (A) and %2 (B). Double-click one to go to it.");
inline const QString kCompareListName = QStringLiteral("Differences");
inline const QString kCompareViewsName = QStringLiteral("Views that look different");
inline const QString kCompareWhat = QStringLiteral("Member");
// "sky.bmp (entry 3)"
inline const QString kCompareEntry = QStringLiteral("%1 (entry %2)");
inline const QString kComparePicture = QStringLiteral("Picture %1");
inline const QString kCompareOtherPixels = QStringLiteral("%1, other pixels");
// "Lines @@ -2 +2,2 @@"
inline const QString kCompareLines = QStringLiteral("Lines %1");

// The View menu: the preview at 1 to 4 times its size.
inline const QString kMenuView = QStringLiteral("&View");
inline const QString kZoomIn = QStringLiteral("Zoom &In");
inline const QString kZoomInDescription = QStringLiteral("Show the preview larger");
inline const QString kZoomOut = QStringLiteral("Zoom &Out");
inline const QString kZoomOutDescription = QStringLiteral("Show the preview smaller");
inline const QString kZoomReset = QStringLiteral("&Actual Size");
inline const QString kZoomResetDescription =
    QStringLiteral("Show the preview at the device's own size");

// The View menu's Sample Content: what the preview's lists hold (the sets
// and languages name themselves), the language of its dates and its clock.
inline const QString kSampleContent = QStringLiteral("Sample &Content");
inline const QString kSampleSetDescription =
    QStringLiteral("Fill the preview's lists with the %1 sample content");
inline const QString kSampleLocaleDescription =
    QStringLiteral("Write the preview's weekdays and months in %1");
inline const QString kSampleSystemLocaleDescription =
    QStringLiteral("Write the preview's weekdays and months in this system's language");
inline const QString kSampleNoGlyphs =
    QStringLiteral("No font on this system has the letters of %1");
inline const QString kClock12 = QStringLiteral("&12-Hour Clock");
inline const QString kClock24 = QStringLiteral("&24-Hour Clock");
inline const QString kClockDescription =
    QStringLiteral("Write the appointments' times on a %1-hour clock");

// The Edit menu's names for the steps it can undo and redo.  %1 is the
// member's name in the window, its label in the member table.
inline const QString kMenuEdit = QStringLiteral("&Edit");
inline const QString kUndo = QStringLiteral("&Undo");
inline const QString kRedo = QStringLiteral("&Redo");
inline const QString kEditMove = QStringLiteral("Move %1 area");
inline const QString kEditResize = QStringLiteral("Resize %1 area");
inline const QString kEditChange = QStringLiteral("Change %1");
inline const QString kEditChoose = QStringLiteral("Choose %1");
inline const QString kEditAddBackground = QStringLiteral("Add Background");
inline const QString kEditRemoveBackground = QStringLiteral("Remove Background");
inline const QString kEditMoveBackground = QStringLiteral("Move Background");
inline const QString kEditSkin = QStringLiteral("Change Skin");

} // namespace EditorTexts
