#pragma once

#include "cli/cli_command.h"

#include <QString>
#include <QStringList>

// What both completion scripts offer, from the command table.
namespace CompletionWords {

// The pattern of skin files.
inline const QString kSkinFiles = QStringLiteral("*.gwy");

// Every command name, in the table's order.
QStringList commandNames();

// What may stand where a command would: -h, --help and --version.
QStringList programOptionNames();

// A command's options, then -h, --help and "--".
QStringList optionNames(const CliCommand& command);

// The shells "completion" makes scripts for.
QStringList shells();

// "*.png" as a pattern of either letter case: "*.[pP][nN][gG]".
QString anyCase(const QString& pattern);

} // namespace CompletionWords
