#pragma once

#include "cli/cli_io.h"

#include <span>

// Every command of hueloom-cli, each in a file of its own.
int runDump(const QStringList& args, CliIo& io);
int runNew(const QStringList& args, CliIo& io);
int runSet(const QStringList& args, CliIo& io);
int runResave(const QStringList& args, CliIo& io);
int runPack(const QStringList& args, CliIo& io);
int runRender(const QStringList& args, CliIo& io);
int runCheck(const QStringList& args, CliIo& io);

// The table the dispatcher looks commands up in.
std::span<const CliCommand> cliCommands();

// The usage line of a command of the table, as a usage error prints it.
QString usageOf(const char* name);

// The command named by the first argument, or nullptr.
const CliCommand* findCliCommand(const QStringList& args);

// Runs one command line (without the program name); returns the exit status.
int runCli(const QStringList& args, CliIo& io);
