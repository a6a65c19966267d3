#pragma once

#include "cli/cli_command.h"

#include <optional>

// Takes a command's arguments apart by the options of its row.  Options may
// come before or after the operands; "--" ends them, so a skin may be named
// "-x.gwy"; a long option takes its value as the next argument or after "=".
// Returns the usage error's message when an option is unknown, lacks its value
// or is given one it does not take.
std::optional<QString> parseCliArgs(const QStringList& args, CliArgs& parsed);

// True when the arguments ask for the command's help (-h or --help before any
// "--").
bool asksForHelp(const QStringList& args);

// For a command that takes one skin and nothing else: the usage error when
// it was given none or more.
std::optional<QString> checkOneSkin(const CliArgs& args);

// For a command that takes several skins: the usage error when it was given
// none, or one skin twice (by the same name or another path to it, or
// standard input twice).
std::optional<QString> checkSkins(const CliArgs& args);
