#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_texts.h"

// hueloom-cli help [COMMAND]: the same texts as --help and COMMAND --help.
int runHelp(const CliArgs& args, CliIo& io) {
    if (args.operands.isEmpty())
        return io.print(programHelp());
    if (args.operands.size() > 1)
        return io.usage(CliTexts::kOneTopicOnly, args.command);
    const CliCommand* topic = findCliCommand(args.operands.front());
    if (!topic)
        return io.usage(CliTexts::kUnknownCommand.arg(args.operands.front()), args.command);
    return io.print(commandHelp(*topic));
}
