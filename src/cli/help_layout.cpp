/*
 * Aligns help text by padding with spaces, counted in characters.
 */
#include "cli/help_layout.h"

#include "cli/cli_texts.h"

#include <algorithm>
#include <QStringList>

QString usageLines(const QString& forms) {
    const QString indent(CliTexts::kUsageHead.size(), QLatin1Char(' '));
    QString text;
    // Empty forms still split into one empty string, so one usage line comes out.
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
    // The longest left text sets the column: with lefts of 4 and 7 characters, both right texts
    // start after 2 + 9 characters.
    for (const auto& [left, right] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width + 2) + right + QLatin1Char('\n');
    return text;
}
