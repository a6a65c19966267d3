/*
 * Answers the help and version options with a finished text and leaves every other command line to
 * the caller as an empty optional. It needs nothing but the argument list, so it can run before
 * any window or application object exists.
 */
#include "editor/program_arguments.h"

#include "hueloom_version.h"

namespace {

// Returned as it stands, without placeholders. Its help and version lines repeat the options
// compared in commandLineReply, so a change to one needs the other.
const QString kUsage = QStringLiteral(
    "usage: hueloom [SKIN]\n"
    "       hueloom --help | --version\n"
    "\n"
    "Opens the Hueloom editor of Glanceway skins (.gwy) in a window, on SKIN\n"
    "when one is given.  The whole text after the program's name is the skin's\n"
    "file name: a name with a folder is opened where it is, a bare name is looked\n"
    "for in the default working directory of Program Options, and a name that\n"
    "finds no file opens nothing.\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help\n"
    "  --version   print the version\n"
    "  Qt's own options are taken too, before SKIN: -platform NAME, -style NAME,\n"
    "  -reverse, ...\n"
    "\n"
    "Environment:\n"
    "  DISPLAY, WAYLAND_DISPLAY        the display the window opens on\n"
    "  QT_QPA_PLATFORM                 the window system: xcb, wayland, offscreen\n"
    "  XDG_CONFIG_HOME                 the folder of Hueloom/Hueloom.ini, which keeps\n"
    "                                  the options, the recent files and the window's\n"
    "                                  place (~/.config when it is not set)\n"
    "  XDG_STATE_HOME                  the folder of Hueloom/recovery/, the recovery\n"
    "                                  copies of unsaved changes (~/.local/state when\n"
    "                                  it is not set)\n"
    "  HUELOOM_QUIT_AFTER_FIRST_PAINT  end once the window is first painted, to time\n"
    "                                  the start\n"
    "\n"
    "hueloom-cli does the same work from the command line, without a display;\n"
    "'hueloom-cli help' lists its commands.  F1 in the window opens the user guide.\n");

// Ends its own line, as the usage text does, so the caller need not add a line break.
const QString kVersion = QStringLiteral("hueloom %1\n");

} // namespace

std::optional<QString> commandLineReply(const QStringList& args) {
    // An option counts only when it stands alone. "--help my.gwy" is two arguments and gives no
    // reply, since the whole text is then a skin's file name; an empty list gives none either.
    if (args.size() != 1)
        return std::nullopt;
    // The comparison is exact and minds case, so "--Help" is taken as a file name.
    if (args.front() == QLatin1String("--help") || args.front() == QLatin1String("-h"))
        return kUsage;
    if (args.front() == QLatin1String("--version"))
        return kVersion.arg(QLatin1String(kHueloomVersion));
    return std::nullopt;
}
