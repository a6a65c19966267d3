/*
 * Builds the help texts out of the command table, so a changed row changes its help with no edit
 * here. programHelp puts the rows' names and summaries between a fixed head and tail; commandHelp
 * strings together usage, description, options, extra help, exit statuses and example.
 */
#include "cli/cli_help.h"

#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/help_layout.h"

namespace {

// "--out FILE.png" for an option with a value, the bare name for a switch.
QString optionName(const CliOption& option) {
    QString name = QString::fromUtf8(option.name);
    if (option.value)
        name += QLatin1Char(' ') + QString::fromUtf8(option.value);
    return name;
}

} // namespace

QString programHelp() {
    QList<std::pair<QString, QString>> rows;
    for (const CliCommand& c : cliCommands())
        rows.append({QString::fromUtf8(c.name), QString::fromUtf8(c.summary)});
    return CliTexts::kProgramHelpHead + helpColumns(rows) + CliTexts::kProgramHelpTail;
}

QString commandHelp(const CliCommand& command) {
    QList<std::pair<QString, QString>> options;
    for (const CliOption& option : command.options)
        options.append({optionName(option), QString::fromUtf8(option.help)});
    // These two are in no row, since asksForHelp and parseCliArgs handle them for every command.
    options.append({CliTexts::kHelpOption, CliTexts::kHelpOptionText});
    options.append({QStringLiteral("--"), CliTexts::kEndOfOptionsText});

    QString text = usageLines(QString::fromUtf8(command.usage)) + QLatin1Char('\n') +
                   QString::fromUtf8(command.description) + QStringLiteral("\n\n") +
                   CliTexts::kOptionsHead + helpColumns(options) + QLatin1Char('\n');
    if (command.moreHelp)
        text += command.moreHelp() + QLatin1Char('\n');
    // A command's own text replaces the usual one whole, heading included.
    const QString statuses =
        command.exitStatuses ? QString::fromUtf8(command.exitStatuses) : CliTexts::kExitStatuses;
    return text + statuses + QLatin1Char('\n') + CliTexts::kExampleHead + QStringLiteral("  ") +
           QString::fromUtf8(command.example) + QLatin1Char('\n');
}
