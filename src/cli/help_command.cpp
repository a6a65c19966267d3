/*
 * Prints the program's help when no operand is given, or one command's help when its name is found
 * in the command table.
 */
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_texts.h"
#include "cli/completion_words.h"
#include "cli/did_you_mean.h"

// hueloom-cli help [COMMAND]: the same texts as --help and COMMAND --help.
int runHelp(const CliArgs& args, CliIo& io) {
    if (args.operands.isEmpty())
        return io.print(programHelp());
    if (args.operands.size() > 1)
        return io.usage(CliTexts::kOneTopicOnly, args.command);
    const CliCommand* topic = findCliCommand(args.operands.front());
    if (!topic) {
        const QString& name = args.operands.front();
        // The hint is empty when no name is close enough or two tie. A four-letter name may be one
        // edit off (4 / 3), a two-letter one none.
        return io.usage(CliTexts::kUnknownCommand.arg(name) +
                            didYouMean(name, CompletionWords::commandNames()),
                        args.command);
    }
    return io.print(commandHelp(*topic));
}
