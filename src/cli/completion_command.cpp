/*
 * Looks up the single shell name given in kCompletionScripts and prints what that entry's function
 * makes.
 */
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/completion_scripts.h"

int runCompletion(const CliArgs& args, CliIo& io) {
    if (args.operands.isEmpty())
        return io.usage(CliTexts::kNeedsShell, args.command);
    if (args.operands.size() > 1)
        return io.usage(CliTexts::kUnexpectedArgument.arg(args.operands[1]), args.command);
    const QString& shell = args.operands.front();
    for (const CompletionScript& script : kCompletionScripts) {
        // The match is exact, letter case included, so "Bash" ends in the unknown-shell usage
        // error.
        if (shell == QLatin1String(script.shell))
            return io.print(script.make());
    }
    return io.usage(CliTexts::kUnknownShell.arg(shell), args.command);
}
