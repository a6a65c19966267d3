/*
 * Builds word lists afresh at each call from the command table and kCompletionScripts, so a new
 * entry in either shows up without a change here; the pattern helper works on its argument alone.
 */
#include "cli/completion_words.h"

#include "cli/cli_commands.h"
#include "cli/completion_scripts.h"

namespace CompletionWords {

QStringList commandNames() {
    QStringList names;
    for (const CliCommand& c : cliCommands())
        names.append(QString::fromUtf8(c.name));
    return names;
}

QStringList programOptionNames() {
    return {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("--version")};
}

QStringList optionNames(const CliCommand& command) {
    QStringList names;
    for (const CliOption& option : command.options)
        names.append(QString::fromUtf8(option.name));
    return names << QStringLiteral("-h") << QStringLiteral("--help") << QStringLiteral("--");
}

QStringList shells() {
    QStringList names;
    for (const CompletionScript& script : kCompletionScripts)
        names.append(QString::fromUtf8(script.shell));
    return names;
}

QString anyCase(const QString& pattern) {
    QString result;
    for (const QChar c : pattern) {
        // Only letters are bracketed, so "*.gwy" gives "*.[gG][wW][yY]". The pattern must not hold
        // bracketed letters already: "[a]" would become "[[aA]]".
        if (c.isLetter())
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

} // namespace CompletionWords
