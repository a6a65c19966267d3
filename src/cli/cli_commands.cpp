#include "cli/cli_commands.h"

#include "cli/cli_args.h"
#include "cli/cli_help.h"
#include "cli/cli_texts.h"
#include "cli/render_views.h"

#include "hueloom_version.h"

#include <array>

namespace {

constexpr CliOption kTrimPaths{"--trim-paths", nullptr,
                               "write every picture by its bare file name"};

constexpr std::array kNewOptions{
    CliOption{"--name", "NAME", "the skin's name (blanks become \"_\")"},
};
constexpr std::array kSetOptions{
    kTrimPaths,
    CliOption{"--list", nullptr, "print the names of the members set takes, one a line"},
};
constexpr std::array kResaveOptions{kTrimPaths};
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
constexpr std::array kRenderOptions{
    CliOption{"--view", "VIEW", "the view: agenda, email, tasks, launcher or myglance",
              kRenderViews},
    CliOption{
        "--all-views", nullptr,
        "all five views: side by side on one sheet with --out, each a picture with --out-dir"},
    CliOption{"--out", "FILE.png", "the picture to write, for one skin", nullptr, "*.png"},
    CliOption{"--out-dir", "DIR", "write NAME-VIEW.png there for each skin (NAME.gwy) and view",
              nullptr, nullptr, true},
    CliOption{"--borders", nullptr, "draw the outlines of the areas"},
    CliOption{"--date", "YYYY-MM-DD", "the day the preview shows (today by default)"},
    CliOption{"--scale", "N", "make each pixel an N x N block, N from 1 to 16"},
};

constexpr std::array kCheckOptions{
    CliOption{"--format", "FORMAT", "text (the default) or json", "text json"},
    CliOption{"--decode", nullptr, "decode every picture in full, not only its header"},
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
               "given; a skin that cannot be read is left out and told on stderr.",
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
               "[--borders] [--date YYYY-MM-DD] [--scale N]\n"
               "render SKIN --all-views --out SHEET.png [--borders] [--date YYYY-MM-DD] "
               "[--scale N]\n"
               "render SKIN... --view VIEW|--all-views --out-dir DIR [--borders] "
               "[--date YYYY-MM-DD] [--scale N]",
               "paint one view of a skin as a PNG",
               "Paints the preview as the editor shows it right after opening the skin\n"
               "and choosing the view, and writes it as a PNG.  --all-views paints the\n"
               "five views side by side on one sheet, each with its name under it.  With\n"
               "--out-dir, each skin NAME.gwy gives NAME-VIEW.png there for the view, or\n"
               "for each of the five; a skin that fails is told and the others go on.",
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
               "skin that fails is told and the others go on.",
               kPackOptions, CliOperands::Skins, "hueloom-cli pack aurora.gwy -o aurora.zip"},
    CliCommand{"check", runCheck, "check SKIN... [--format text|json] [--decode]",
               "list every problem of skins, as a compiler lists errors",
               "Reads each skin as the editor opens it and reports every problem a device\n"
               "user would meet: FILE:LINE: error[CODE]: message, one a line (or a JSON\n"
               "array with --format json).  Exits 1 when any skin has an error; warnings\n"
               "alone leave it 0.",
               kCheckOptions, CliOperands::Skins, "hueloom-cli check skins/*.gwy --format json"},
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

bool isHelpOption(const QString& arg) {
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

} // namespace

std::span<const CliCommand> cliCommands() {
    return kCommands;
}

const CliCommand* findCliCommand(const QString& name) {
    for (const CliCommand& c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

int runCli(const QStringList& args, CliIo& io) {
    if (args.isEmpty())
        return io.usage(CliTexts::kNoCommand);
    const QString& first = args.front();
    if (isHelpOption(first))
        return io.print(programHelp());
    if (first == QLatin1String("--version"))
        return io.print(CliTexts::kVersion.arg(QLatin1String(kHueloomVersion)));
    const CliCommand* command = findCliCommand(first);
    if (!command) {
        if (first.startsWith(QLatin1Char('-')))
            return io.usage(CliTexts::kUnknownOption.arg(first));
        return io.usage(CliTexts::kUnknownCommand.arg(first));
    }
    const QStringList rest = args.mid(1);
    if (asksForHelp(rest))
        return io.print(commandHelp(*command));
    CliArgs parsed{*command, {}, {}};
    if (const std::optional<QString> problem = parseCliArgs(rest, parsed))
        return io.usage(*problem, *command);
    return command->run(parsed, io);
}
