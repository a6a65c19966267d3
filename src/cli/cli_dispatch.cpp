/*
 * Turns the program's arguments into one exit status. The first argument is tried as a help
 * option, as --version and then as a command name; what follows a command name goes through
 * asksForHelp and parseCliArgs before the command's run function gets it.
 */
#include "cli/cli_dispatch.h"

#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_texts.h"
#include "cli/completion_words.h"
#include "cli/did_you_mean.h"

#include "hueloom_version.h"

namespace {

bool isHelpOption(const QString& arg) {
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

} // namespace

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
        // A first word with a dash is taken for a mistyped option, so the suggestion comes from
        // the program's options instead of the commands.
        if (first.startsWith(QLatin1Char('-')))
            return io.usage(CliTexts::kUnknownOption.arg(first) +
                            didYouMean(first, CompletionWords::programOptionNames()));
        return io.usage(CliTexts::kUnknownCommand.arg(first) +
                        didYouMean(first, CompletionWords::commandNames()));
    }
    const QStringList rest = args.mid(1);
    // Asked before parsing, so "render --bogus --help" still prints the help.
    if (asksForHelp(rest))
        return io.print(commandHelp(*command));
    CliArgs parsed{*command, {}, {}};
    if (const std::optional<QString> problem = parseCliArgs(rest, parsed))
        return io.usage(*problem, *command);
    return command->run(parsed, io);
}
