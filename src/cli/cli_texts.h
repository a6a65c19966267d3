/*
 * Holds the wording of hueloom-cli's messages and help as constant strings that other code fills
 * in and prints. The variables are inline, so each is one object however many files include the
 * header. %1, %2 and %3 mark the places that QString::arg fills, the lowest number first, so a
 * text's markers have to stay in step with the calls that fill them. When arg calls are chained, a
 * marker inside a value already filled in is replaced as well; passing the values in one call
 * avoids that. Usage errors carry neither the program's name nor a line end, which CliIo adds.
 */
#pragma once

#include <QString>

// Every message hueloom-cli prints of its own; the document, preview and
// packaging layers bring theirs.  A command's own help (its usage, summary,
// options and example) stands in its row of the command table.
namespace CliTexts {

// Usage errors.
inline const QString kNoCommand = QStringLiteral("no command given");
// No full stop at the end, because a suggestion may follow: unknown command "chek"; did you mean
// 'check'?
inline const QString kUnknownCommand = QStringLiteral("unknown command \"%1\"");
inline const QString kCommandPlaceholder = QStringLiteral("COMMAND [ARGUMENT...]");
inline const QString kUnknownOption = QStringLiteral("unknown option %1");
// checkOneSkin names the second operand with it: for a.gwy b.gwy c.gwy the message is about b.gwy.
inline const QString kUnexpectedArgument = QStringLiteral("unexpected argument %1");
// Reached when the option is the last argument, as in "check a.gwy --format"; anything after it
// would be taken as the value.
inline const QString kNeedsValue = QStringLiteral("%1 needs a value");
// The parser passes the name without its value, so "--decode=yes" gives "--decode takes no value".
inline const QString kTakesNoValue = QStringLiteral("%1 takes no value");
inline const QString kNeedsSkin = QStringLiteral("a skin file is needed");
// %1 is the skin as typed, not the path it was compared by: after aurora.gwy, the second name
// ./aurora.gwy is shown just so.
inline const QString kSkinTwice =
    QStringLiteral("unexpected argument %1: that skin is named already");
inline const QString kNoOutputName = QStringLiteral("-o needs the name of the zip file");
inline const QString kUnknownView = QStringLiteral("unknown view \"%1\"");
inline const QString kBadDate = QStringLiteral("--date wants YYYY-MM-DD, not \"%1\"");
// The names of --sample, --locale and --clock, after the one given.
inline const QString kUnknownChoice = QStringLiteral("%1 wants one of %2, not \"%3\"");
// %1 is the upper limit and %2 the value given: 16 and 20 make "from 1 to 16, not "20"".
inline const QString kBadScale =
    QStringLiteral("--scale wants a whole number from 1 to %1, not \"%2\"");
inline const QString kUnknownMember = QStringLiteral("unknown member \"%1\"");
// The quotes make an empty value visible: "--format=" reaches runCheck as an empty string, and the
// message ends in not "".
inline const QString kBadFormat = QStringLiteral("--format wants text or json, not \"%1\"");
inline const QString kNotAnAssignment = QStringLiteral("\"%1\" is not an assignment Member=value");
inline const QString kListMember = QStringLiteral(
    "%1 follows the shared background list; change the list with Backgrounds+=FILE and "
    "Backgrounds-=FILE");
inline const QString kNeedsFileName = QStringLiteral("%1 needs the name of a picture");
inline const QString kListTakesNoAssignments = QStringLiteral("--list takes no assignments");
inline const QString kNeedsShell = QStringLiteral("completion needs a shell: bash or zsh");
inline const QString kUnknownShell =
    QStringLiteral("no completion for the shell \"%1\"; there is one for bash and for zsh");
inline const QString kOneTopicOnly = QStringLiteral("help takes one command");
// "-" in place of a file: standard input for a skin, standard output for a
// picture.
inline const QString kStandardInputName = QStringLiteral("<stdin>");
inline const QString kStandardOutputName = QStringLiteral("standard output");
inline const QString kCannotWritePicture = QStringLiteral("%1: cannot write the picture");
// Why a picture could not be encoded as a PNG (an empty one, memory run out).
inline const QString kPictureNotEncoded = QStringLiteral("the picture cannot be encoded");
// Reading the stream to its end leaves nothing in it, so a second "-" would find no bytes.
inline const QString kStandardInputTwice =
    QStringLiteral("standard input (\"-\") can be read only once");
// ./- leads to a file of that name without being the lone "-" that stands for standard input.
inline const QString kNeedsSkinFile =
    QStringLiteral("%1 works on a skin file, not on standard input; a file named - is ./-");
// NAME is the skin file's name without .gwy, which "-" cannot supply; --out names its file
// outright.
inline const QString kNoNameOnStandardInput =
    QStringLiteral("a skin on standard input has no name to write NAME-VIEW.png under; use --out");
inline const QString kPictureToTerminal = QStringLiteral(
    "standard output is a terminal; send the picture to a file (> FILE.png) or name one "
    "with --out");
inline const QString kNoArchiveToStandardOutput = QStringLiteral(
    "pack writes the archive to a file, not to standard output; a file named - is ./-");
// Follows "unknown ..." when one name is close to the one typed.
inline const QString kDidYouMean = QStringLiteral("; did you mean '%1'?");
// The last line of every usage error.
inline const QString kTryHelpOn = QStringLiteral("Try 'hueloom-cli help %1'.");
inline const QString kTryHelp = QStringLiteral("Try 'hueloom-cli help'.");

// Failures: "<what>: <why>".
inline const QString kFailedOn = QStringLiteral("%1: %2");
// Unlike kOutputExists it offers no --force, as new has no such option.
inline const QString kAlreadyExists =
    QStringLiteral("%1 already exists; new never overwrites a file");
// %1 says why a picture could not be read, naming it.
inline const QString kDrawnWhite = QStringLiteral("%1; it is drawn white");
inline const QString kDrawnAsBuiltinStrip =
    QStringLiteral("%1; the built-in strip is drawn in its place");
inline const QString kNoGlyphs =
    QStringLiteral("no font here has the letters of %1, so its dates would show as boxes");
// The module of the commands that read or paint pictures.
inline const QString kPaintingModuleMissing =
    QStringLiteral("this installation lacks its picture commands' module (looked for %1)");
inline const QString kPaintingModuleUnloadable = QStringLiteral("cannot load %1: %2");
inline const QString kPaintingModuleForeign =
    QStringLiteral("%1 is not the picture commands' module of this hueloom-cli");
inline const QString kFolderMissing = QStringLiteral("the folder %1 does not exist");
inline const QString kOutputIsFolder = QStringLiteral("%1 is a folder");
inline const QString kOutputExists = QStringLiteral("%1 already exists; --force replaces it");
// The indent before %1 reaches only the first line of what is filled in, so a list of several
// pictures has to bring a line break and two blanks before each further one. The same holds for
// kOutsideRefused.
inline const QString kCannotPackPictures = QStringLiteral(
    "these pictures of the skin cannot be packed; --skip-missing leaves them out:\n  %1");
inline const QString kPictureMissing = QStringLiteral("%1: it does not exist");
inline const QString kNotAPicture = QStringLiteral("%1: it is not a picture");
inline const QString kLeavingOut = QStringLiteral("leaving out %1");
// %1 the file (links followed), %2 its name in the archive.
inline const QString kFromOutside =
    QStringLiteral("packing %1, from outside the skin's folder, as %2");
inline const QString kOutsideRefused =
    QStringLiteral("these files are outside the skin's folder; --inside-only refuses them:\n  %1");
// With /elsewhere/x.bmp and x.bmp it reads "/elsewhere/x.bmp (as x.bmp)": the file first, its name
// in the archive second.
inline const QString kOutsideFile = QStringLiteral("%1 (as %2)");
// %1 says what is wrong with the picture, naming it.
inline const QString kPackedAsItIs = QStringLiteral("%1; it is packed as it is");
inline const QString kRemovedLeftover =
    QStringLiteral("removed %1, left behind by a pack that was interrupted");

// A batch of skins.
inline const QString kBatchProgress = QStringLiteral("hueloom-cli %1: %2 of %3 skins done");
// Filled with --out and --out-dir, for example, it reads "--out takes one skin; --out-dir takes
// several".
inline const QString kOneSkinOnly = QStringLiteral("%1 takes one skin; %2 takes several");
// This and the next three texts cover render's two choices, the view and the place to write to:
// for each choice, one text for both options given and one for neither.
inline const QString kOutOrOutDir =
    QStringLiteral("render writes to --out or to --out-dir, not both");
inline const QString kViewOrAllViews =
    QStringLiteral("render takes --view or --all-views, not both");
inline const QString kNeedsViewOrAllViews = QStringLiteral("render needs --view or --all-views");
inline const QString kNeedsOutOrOutDir = QStringLiteral("render needs --out or --out-dir");
inline const QString kOutOrOutDirPack =
    QStringLiteral("pack writes to -o or to --out-dir, not both");
inline const QString kNoOutDirName = QStringLiteral("--out-dir needs the name of a folder");
// Skins from different folders can share a name: a/night.gwy and b/night.gwy both lead to
// night.zip in the same --out-dir.
inline const QString kSameOutput =
    QStringLiteral("%1 would be written again (a skin of the same name came earlier)");
// diff.
inline const QString kTwoSkins =
    QStringLiteral("diff compares two skins, or each skin given with the one of its name in "
                   "--against DIR");
inline const QString kGoesWithSheet = QStringLiteral("%1 goes with --sheet");
// --sheet names a single picture, while --against makes a pair of each skin given, so one file
// name would have to serve them all.
inline const QString kSheetOfOnePair =
    QStringLiteral("--sheet draws one pair of skins; --against compares many");
inline const QString kNeedsFolder = QStringLiteral("%1 needs the name of a folder");
// A pair of a batch that differs, before its differences.
inline const QString kDiffPairHead = QStringLiteral("diff %1 %2");
// Several archives: each one's entries under its path.
inline const QString kArchiveHead = QStringLiteral("%1:");

// --version.
inline const QString kVersion = QStringLiteral("hueloom-cli %1\n");

// The help of the program and of every command.
inline const QString kProgramHelpHead =
    QStringLiteral("hueloom-cli: Glanceway skins (.gwy) from the command line, through the\n"
                   "same code as the Hueloom editor; no display is needed.\n\n"
                   "usage: hueloom-cli COMMAND [ARGUMENT...]\n"
                   "       hueloom-cli --help | --version\n\n"
                   "Commands:\n");
// Starts with a line break to set the options off from the command rows that programHelp puts
// before it. The options are listed by hand, since runCli handles them itself and no row of the
// table has them; one added there needs its line here.
inline const QString kProgramHelpTail =
    QStringLiteral("\nOptions:\n"
                   "  -h, --help  show this help\n"
                   "  --version   print the version\n\n"
                   "'hueloom-cli help COMMAND' shows a command's options, its exit statuses\n"
                   "and an example.\n");
// Seven characters wide with its blank; kProgramHelpHead writes the same prefix out and indents
// its second form by seven blanks to line up.
inline const QString kUsageHead = QStringLiteral("usage: ");
inline const QString kOptionsHead = QStringLiteral("Options:\n");
// Shows the spellings that asksForHelp and isHelpOption compare with; another spelling would have
// to be added in all three places.
inline const QString kHelpOption = QStringLiteral("-h, --help");
inline const QString kHelpOptionText = QStringLiteral("show this help");
// Explains the "--" that parseCliArgs stops at: in "check -- -x.gwy" the last word is an operand,
// while without the "--" it would be an unknown option.
inline const QString kEndOfOptionsText =
    QStringLiteral("end the options: what follows is not one (a skin named -x.gwy)");
// Repeats the values of kOk, kFailed and kUsage in CliIo as text, so they have to change together.
// It ends with a line break and commandHelp adds another, which makes the blank line before the
// example; a command's own exitStatuses has to end the same way to keep that gap.
inline const QString kExitStatuses =
    QStringLiteral("Exit status:\n"
                   "  0  success\n"
                   "  1  the operation failed; the message on stderr says why\n"
                   "  2  a usage error; nothing was written\n");
// commandHelp puts the two blanks before the example and the line break after it, so a row's
// example is a bare command line.
inline const QString kExampleHead = QStringLiteral("Example:\n");

// help set: the members, from the member table.
inline const QString kMembersHead =
    QStringLiteral("Members (the names are case-sensitive; 'hueloom-cli set --list' prints\n"
                   "them alone):\n");
inline const QString kKindText = QStringLiteral("text");
inline const QString kKindImageName = QStringLiteral("image name");
inline const QString kKindNumber = QStringLiteral("number");
inline const QString kKindBoolean = QStringLiteral("boolean");
inline const QString kKindRectangle = QStringLiteral("rectangle");
inline const QString kKindColour = QStringLiteral("colour");
inline const QString kStoredAs = QStringLiteral("%1, also sets %2");
inline const QString kBackgroundListHead = QStringLiteral("The shared background list:\n");
inline const QString kBackgroundAdd = QStringLiteral("adds FILE at the end of the list");
inline const QString kBackgroundRemove =
    QStringLiteral("removes every entry named FILE, whatever its letter case");
// Wrapped and indented by hand, so an edit has to keep the line breaks and blanks itself. Several
// notes tell of lines the file holds only under a condition, which matters to someone who sets a
// member and then looks for it: with DividedToolbar true, for example, RectToolbar1 has no line.
// The number range is that of a signed 16-bit integer.
inline const QString kMemberNotes = QStringLiteral(
    "Notes:\n"
    "  A number is a whole number from -32768 to 32767 (a fraction is rounded).\n"
    "  A rectangle's edges are whole numbers, left not above right and top not\n"
    "  above bottom.\n"
    "  An image name is cleaned as the editor cleans it: blanks become \"_\", commas\n"
    "  and \"=\" are dropped, and a picture in the skin's folder is named by its\n"
    "  bare name.  A strip's width and height are written only while the strip\n"
    "  names a picture.\n"
    "  The plain colours (ColorHeading, ColorNormal, ColorHigh, ColorLow) have no\n"
    "  line of their own: the file keeps them through ColorExNormal, so set\n"
    "  changes that set with them.\n"
    "  A caption's words (Align, FontName, FontWeight) cannot hold a blank, a comma\n"
    "  or \"=\".\n"
    "  The file keeps RectTool1Agenda to RectTool1MyGlance only while\n"
    "  DividedToolbar is true, and RectToolbar1 only while it is false.\n"
    "  A view's colour set (ColorExAgenda to ColorExMyGlance) is written only\n"
    "  while its HasBeenDefined is true; turning it off takes its line out.\n");

} // namespace CliTexts
