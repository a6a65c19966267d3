/*
 * Writes the messages of hueloom-cli to its two streams, flushing after each, and, except for a
 * warning, returns the exit status that goes with them, so that a caller can end with "return
 * io.fail(...)".
 */
#include "cli/cli_io.h"

#include "cli/cli_command.h"
#include "cli/cli_texts.h"
#include "cli/help_layout.h"

int CliIo::fail(const QString& message) {
    err << "hueloom-cli: " << message << '\n';
    err.flush();
    return kFailed;
}

int CliIo::usage(const QString& message, const CliCommand& command) {
    const QString name = QString::fromUtf8(command.name);
    err << "hueloom-cli: " << message << '\n'
        << usageLines(QString::fromUtf8(command.usage)) << CliTexts::kTryHelpOn.arg(name) << '\n';
    err.flush();
    return kUsage;
}

// The placeholder takes the place of a command's usage, as no row is known here.
int CliIo::usage(const QString& message) {
    err << "hueloom-cli: " << message << '\n'
        << usageLines(CliTexts::kCommandPlaceholder) << CliTexts::kTryHelp << '\n';
    err.flush();
    return kUsage;
}

void CliIo::warn(const QString& message) {
    err << "hueloom-cli: warning: " << message << '\n';
    err.flush();
}

int CliIo::print(const QString& text) {
    out << text;
    out.flush();
    return kOk;
}
