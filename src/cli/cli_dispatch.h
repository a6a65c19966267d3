#pragma once

#include "cli/cli_io.h"

#include <QStringList>

// Runs one command line (without the program name): finds the command in the
// table, takes its options apart and runs it, or prints the help asked for.
// Returns the exit status.
int runCli(const QStringList& args, CliIo& io);
