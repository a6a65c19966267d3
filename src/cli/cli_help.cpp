#include "cli/cli_help.h"

#include "cli/cli_commands.h"
#include "cli/cli_texts.h"

#include <algorithm>

namespace {

QString optionName(const CliOption& option) {
    QString name = QString::fromUtf8(option.name);
    if (option.value)
        name += QLatin1Char(' ') + QString::fromUtf8(option.value);
    return name;
}

} // namespace

QString usageLines(const QString& forms) {
    const QString indent(CliTexts::kUsageHead.size(), QLatin1Char(' '));
    QString text;
    const QStringList lines = forms.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += (i == 0 ? CliTexts::kUsageHead : indent) + QStringLiteral("hueloom-cli ") +
                lines[i] + QLatin1Char('\n');
    return text;
}

QString helpColumns(const QList<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    QString text;
    for (const auto& [left, right] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width + 2) + right + QLatin1Char('\n');
    return text;
}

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
    options.append({CliTexts::kHelpOption, CliTexts::kHelpOptionText});
    options.append({QStringLiteral("--"), CliTexts::kEndOfOptionsText});

    QString text = usageLines(QString::fromUtf8(command.usage)) + QLatin1Char('\n') +
                   QString::fromUtf8(command.description) + QStringLiteral("\n\n") +
                   CliTexts::kOptionsHead + helpColumns(options) + QLatin1Char('\n');
    if (command.moreHelp)
        text += command.moreHelp() + QLatin1Char('\n');
    const QString statuses =
        command.exitStatuses ? QString::fromUtf8(command.exitStatuses) : CliTexts::kExitStatuses;
    return text + statuses + QLatin1Char('\n') + CliTexts::kExampleHead + QStringLiteral("  ") +
           QString::fromUtf8(command.example) + QLatin1Char('\n');
}
