#pragma once

#include "cli/cli_command.h"

// The help texts, made from the command table.

// hueloom-cli --help: the commands with one line each.
QString programHelp();

// hueloom-cli help COMMAND: its usage, what it does, every option, the exit
// statuses and an example.
QString commandHelp(const CliCommand& command);
