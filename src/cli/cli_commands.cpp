/*
 * Holds the table of commands as constant data, and the functions that hand it out. Each row joins
 * a command's run function with its help texts, its options and the kind of operands it takes. The
 * dispatcher finds a row by name and calls its run; the parser accepts just the options of that
 * row, and the help prints the same entries. So an option added here is accepted and listed at
 * once, but does nothing until the run function asks CliArgs for it. The option arrays stand
 * before the table because the rows refer to them.
 */
#include "cli/cli_commands.h"

#include "cli/cli_texts.h"
#include "cli/render_views.h"
#include "preview/sample_choice.h"
#include "preview/sample_locales.h"

#include <array>

namespace {

// Shared by set and resave, so both show the same help for it. The null value makes it a switch:
// the parser stores an empty string under its name, and "--trim-paths=yes" is refused as taking no
// value.
constexpr CliOption kTrimPaths{"--trim-paths", nullptr,
                               "write every picture by its bare file name"};

// The array's length is deduced from its entries, so an option is added by adding a line. The row
// of new keeps only a span over this array, which is why the array has to live as long as the
// table, here for the whole program. A command without options has {} in its row, an empty span in
// which parseCliArgs finds nothing it could accept.
constexpr std::array kNewOptions{
    CliOption{"--name", "NAME", "the skin's name (blanks become \"_\")"},
};
// The parser takes --list and --trim-paths together without complaint: it knows which options a
// command has, not which of them go together. Such rules are left to the run function.
constexpr std::array kSetOptions{
    kTrimPaths,
    CliOption{"--list", nullptr, "print the names of the members set takes, one a line"},
};
// One entry, yet still an array, because a row takes its options as a span.
constexpr std::array kResaveOptions{kTrimPaths};
// The entries are filled by position: name, value, help, choices, files, folder. The nullptr after
// the help of -o therefore skips choices so that "*.zip" lands in files, and the two nullptrs of
// --out-dir skip choices and files so that true lands in folder. Without its nullptr, -o would
// still compile, with the pattern turned into a word to complete. As a short option, -o takes its
// value only as the next argument: "-o out.zip" is accepted, "-o=out.zip" is an unknown option.
constexpr std::array kPackOptions{
    CliOption{"-o", "OUT.zip",
              "the archive to write, for one skin (SKIN's name with .zip, beside it)", nullptr,
              "*.zip"},
    CliOption{"--out-dir", "DIR", "write each skin's archive into DIR instead of beside it",
              nullptr, nullptr, true},
    CliOption{"--force", nullptr, "replace an archive that exists"},
    CliOption{"--skip-missing", nullptr,
              "leave out pictures that do not exist or are none, with a warning"},
    CliOption{"--inside-only", nullptr,
              "refuse files from outside the skin's folder (links followed)"},
};
// The choices come from constants of the included headers and are there for completion:
// parseCliArgs stores a value as typed, so "--view foo" passes the parser and is left to
// runRender. The help texts spell the same names out by hand, so a new view or sample set needs
// its word there too. The same goes for the 16 of --scale, a limit that kBadScale gets as an
// argument instead. With N = 3, a picture of 100 by 50 pixels becomes one of 300 by 150.
constexpr std::array kRenderOptions{
    CliOption{"--view", "VIEW", "the view: agenda, email, tasks, launcher or myglance",
              kRenderViews},
    CliOption{
        "--all-views", nullptr,
        "all five views: side by side on one sheet with --out, each a picture with --out-dir"},
    CliOption{"--out", "FILE.png", "the picture to write, for one skin; - for standard output",
              nullptr, "*.png"},
    CliOption{"--out-dir", "DIR", "write NAME-VIEW.png there for each skin (NAME.gwy) and view",
              nullptr, nullptr, true},
    CliOption{"--borders", nullptr, "draw the outlines of the areas"},
    CliOption{"--date", "YYYY-MM-DD", "the day the preview shows (today by default)"},
    CliOption{"--sample", "SET",
              "what the lists hold: typical (the default), empty, busy or long-texts",
              kSampleSetNames},
    CliOption{"--locale", "LANG",
              "the language of the dates: system (the default), en, de, fr or ja",
              kSampleLocaleNames},
    CliOption{"--clock", "12|24", "the clock of the appointments' times (12 by default)",
              kSampleClockNames},
    CliOption{"--scale", "N", "make each pixel an N x N block, N from 1 to 16"},
};

// The parser does not hold a value against the two words in the choices. runCheck compares it with
// text and json itself and takes text when the option is absent, so a third format has to be added
// both here and there. --decode reaches the check as decodePictures in SkinCheck::Options.
constexpr std::array kCheckOptions{
    CliOption{"--format", "FORMAT", "text (the default) or json", "text json"},
    CliOption{"--decode", nullptr, "decode every picture in full, not only its header"},
};

// --views takes its names with commas, as in "agenda,email", while kRenderViews lists them
// separated by blanks, the form choices are kept in. The texts kSheetOfOnePair and kGoesWithSheet
// word rules between these options; neither this table nor the parser applies them, so they are
// left to runDiff. --against names a folder, hence the two nullptrs before its true.
constexpr std::array kDiffOptions{
    CliOption{"--format", "FORMAT", "text (the default) or json", "text json"},
    CliOption{"--sheet", "OUT.png",
              "draw each view that differs: A, B and the changed pixels, a row each", nullptr,
              "*.png"},
    CliOption{"--views", "LIST",
              "the views the sheet looks at, comma-separated (agenda,email,...; all by default)",
              kRenderViews},
    CliOption{"--date", "YYYY-MM-DD", "the day the sheet's views show (today by default)"},
    CliOption{"--against", "DIR", "compare each skin given with the one of its name in DIR",
              nullptr, nullptr, true},
};

// One row per command, in the order the help lists them.  Adding a command
// is a row here and a file with its run function.
constexpr std::array kCommands{
    CliCommand{"dump",
               runDump,
               "dump SKIN...",
               "print the skin as one JSON object",
               "Prints every member of the skin as one JSON object: colours as \"r,g,b\",\n"
               "rectangles as \"l,t,r,b\", each colour set and caption as an object of its\n"
               "own, and the shared background list as an array.  With several skins,\n"
               "prints one object holding each skin's object under the skin's name as\n"
               "given; a skin that cannot be read is left out and told on stderr.  A\n"
               "skin named - is read from standard input.",
               {},
               CliOperands::Skins,
               "hueloom-cli dump examples/aurora/aurora.gwy"},
    CliCommand{"new", runNew, "new SKIN [--name NAME]", "write a new skin with the usual values",
               "Writes a new skin file with the values the editor gives a new skin.\n"
               "It never overwrites a file.",
               kNewOptions, CliOperands::Skin, "hueloom-cli new night.gwy --name Night"},
    CliCommand{"set", runSet, "set SKIN ASSIGNMENT... [--trim-paths]\nset [SKIN] --list",
               "change members of a skin and save it",
               "Applies each assignment Member=value in order and saves the skin over\n"
               "itself, keeping its comments and the lines it does not know.  Nothing is\n"
               "written unless every assignment is taken.",
               kSetOptions, CliOperands::SkinAndAssignments,
               "hueloom-cli set aurora.gwy SkinName=Dawn RectMain=5,45,235,265 "
               "ColorExMail.High=255,0,0",
               setMemberHelp},
    CliCommand{"resave", runResave, "resave SKIN [--trim-paths]", "read a skin and save it again",
               "Reads the skin and saves it over itself as the editor's Save does, keeping\n"
               "its comments and the lines it does not know.",
               kResaveOptions, CliOperands::Skin, "hueloom-cli resave aurora.gwy --trim-paths"},
    CliCommand{"render", runRender,
               "render SKIN --view agenda|email|tasks|launcher|myglance --out FILE.png "
               "[--borders] [--date YYYY-MM-DD] [--sample SET] [--locale LANG] [--clock 12|24] "
               "[--scale N]\n"
               "render SKIN --all-views --out SHEET.png [...]\n"
               "render SKIN... --view VIEW|--all-views --out-dir DIR [...]",
               "paint one view of a skin as a PNG",
               "Paints the preview as the editor shows it right after opening the skin\n"
               "and choosing the view, and writes it as a PNG.  --all-views paints the\n"
               "five views side by side on one sheet, each with its name under it.  With\n"
               "--out-dir, each skin NAME.gwy gives NAME-VIEW.png there for the view, or\n"
               "for each of the five; a skin that fails is told and the others go on.\n"
               "A skin named - is read from standard input, its pictures looked up in\n"
               "the current folder.\n"
               "A picture that cannot be read (cut short, damaged, no picture) is drawn\n"
               "white, a strip as the built-in one, and named in a warning on stderr.\n"
               "--sample, --locale and --clock choose the sample content, as the editor's\n"
               "View > Sample Content does: long-texts shows the day with the longest\n"
               "names of the language from --date on.",
               kRenderOptions, CliOperands::Skins,
               "hueloom-cli render aurora.gwy --view email --out email.png --scale 2", nullptr,
               true},
    CliCommand{"pack", runPack,
               "pack SKIN [-o OUT.zip] [--force] [--skip-missing] [--inside-only]\n"
               "pack SKIN... [--out-dir DIR] [--force] [--skip-missing] [--inside-only]",
               "pack a skin and its pictures into a zip archive",
               "Packs the skin file and every picture it names into one zip archive, each\n"
               "under its bare name, and prints the archive's entries.  Nothing is written\n"
               "when the archive cannot be complete: a picture the skin names that does\n"
               "not exist or is not a picture fails the pack, each named (check reports\n"
               "the same as missing-picture), unless --skip-missing leaves them out with a\n"
               "warning.  Every file taken from outside the skin's folder (a path such as\n"
               "../x.bmp or /elsewhere/x.bmp, or a link that leads out) is named on stderr\n"
               "with the file it is; --inside-only refuses them instead.  With several\n"
               "skins, each gets its own archive, its entries printed under its path; a\n"
               "skin that fails is told and the others go on.\n"
               "A picture that ends early (a file cut short) is packed as it is, with a\n"
               "warning naming it.",
               kPackOptions, CliOperands::Skins, "hueloom-cli pack aurora.gwy -o aurora.zip"},
    CliCommand{"check", runCheck, "check SKIN... [--format text|json] [--decode]",
               "list every problem of skins, as a compiler lists errors",
               "Reads each skin as the editor opens it and reports every problem a device\n"
               "user would meet: FILE:LINE: error[CODE]: message, one a line (or a JSON\n"
               "array with --format json).  Exits 1 when any skin has an error; warnings\n"
               "alone leave it 0.  A skin named - is read from standard input.  Text that\n"
               "runs out of its area is found by laying out the busy and long-texts\n"
               "sample content in English, German and French.",
               kCheckOptions, CliOperands::Skins, "hueloom-cli check skins/*.gwy --format json",
               nullptr, true},
    CliCommand{"diff", runDiff,
               "diff A.gwy B.gwy [--format text|json] [--sheet OUT.png] [--views LIST] "
               "[--date YYYY-MM-DD]\n"
               "diff SKIN... --against DIR [--format text|json]",
               "tell what differs between two skins, in values and on the screen",
               "Tells what differs between skin A and skin B, a line each: the members\n"
               "whose values differ, by the names dump and set use\n"
               "(RectMain: 5,45,235,265 \u2192 5,40,235,265); the shared backgrounds added,\n"
               "removed and moved; the pictures both name whose pixels differ (a picture\n"
               "saved again in another form is no difference); and the author's own lines\n"
               "and comments that differ, as a unified diff of those lines only.  Skins\n"
               "that are the same print nothing.  --sheet draws, for each view that looks\n"
               "different, A's picture, B's and the pixels that changed (red, the places\n"
               "they lie in outlined in blue), a row per view with its name.  --against\n"
               "compares each skin given with the skin of the same file name in DIR, each\n"
               "pair that differs headed by \"diff A B\"; --format json prints an object,\n"
               "or with --against an array of them.",
               kDiffOptions, CliOperands::Skins,
               "hueloom-cli diff aurora.gwy aurora-dusk.gwy --sheet changes.png", nullptr, true,
               "Exit status:\n"
               "  0  the skins are the same\n"
               "  1  they differ\n"
               "  2  a usage error, a skin or folder that cannot be read, or a sheet not\n"
               "     written\n"},
    CliCommand{"help",
               runHelp,
               "help [COMMAND]",
               "list the commands, or show one command's options and an example",
               "Without a command, lists the commands; with one, shows its usage, its\n"
               "options, its exit statuses and an example.  'hueloom-cli COMMAND --help'\n"
               "does the same.",
               {},
               CliOperands::Command,
               "hueloom-cli help set"},
    CliCommand{"completion",
               runCompletion,
               "completion bash|zsh",
               "print a shell completion script",
               "Prints the completion script of bash or zsh: the commands, their options,\n"
               "render's views, set's members and skin files.  In bash:\n"
               "  source <(hueloom-cli completion bash)\n"
               "In zsh, save it as _hueloom-cli in a folder of $fpath.",
               {},
               CliOperands::Shell,
               "hueloom-cli completion bash > ~/.local/share/bash-completion/completions/"
               "hueloom-cli"},
};

} // namespace

// The span looks at kCommands itself, which has static storage, so callers may keep it, or
// pointers into it, as long as the program runs. programHelp prints the commands in the order of
// the rows.
std::span<const CliCommand> cliCommands() {
    return kCommands;
}

// Compares the whole name, letter case included, so neither "Render" nor "rend" is found. The
// first match wins, which means a second row of the same name would not be reached. The pointer
// leads into the table: the caller does not own it, and CliArgs can hold a reference to the row
// behind it while the command runs.
const CliCommand* findCliCommand(const QString& name) {
    for (const CliCommand& c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}
