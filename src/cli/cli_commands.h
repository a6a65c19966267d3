#pragma once

#include "cli/cli_command.h"
#include "cli/cli_io.h"

#include <span>

// Every command of hueloom-cli, each in a file of its own.
int runDump(const CliArgs& args, CliIo& io);
int runNew(const CliArgs& args, CliIo& io);
int runSet(const CliArgs& args, CliIo& io);
int runResave(const CliArgs& args, CliIo& io);
int runPack(const CliArgs& args, CliIo& io);
int runRender(const CliArgs& args, CliIo& io);
int runCheck(const CliArgs& args, CliIo& io);
int runDiff(const CliArgs& args, CliIo& io);
int runHelp(const CliArgs& args, CliIo& io);
int runCompletion(const CliArgs& args, CliIo& io);

// More help of set: every member it takes, from the member table.
QString setMemberHelp();

// The table the dispatcher, the help and the completion scripts read.
std::span<const CliCommand> cliCommands();

// The command of that name, or nullptr.
const CliCommand* findCliCommand(const QString& name);
