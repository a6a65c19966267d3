#pragma once

#include "cli/cli_command.h"

class QCoreApplication;
class QString;

// The commands that read or paint pictures live, for the hueloom-cli
// program, in a module of their own: only they need Qt's GUI side, and
// loading it costs every other command more than its work.
struct PaintingCommands {
    int version;
    // A QGuiApplication, on the offscreen platform unless QT_QPA_PLATFORM
    // says otherwise.  `argc` and `argv` outlive it.
    QCoreApplication* (*makeApplication)(int& argc, char** argv);
    CliCommandFn render;
    CliCommandFn check;
    CliCommandFn diff;
};

// A module built with another layout of the table is not used.
inline constexpr int kPaintingModuleVersion = 2;
inline constexpr char kPaintingModuleFile[] = "libhueloom-cli-paint.so";
inline constexpr char kPaintingModuleEntry[] = "hueloomPaintingCommands";

// The module's commands, loaded at the first call: beside the program (a
// build tree), or where the program's installation puts it.  Null when it
// cannot be found or loaded; `why` then says what went wrong.
const PaintingCommands* paintingCommands(QString& why);
