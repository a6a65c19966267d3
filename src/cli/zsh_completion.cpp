/*
 * Fills a fixed zsh script from the program's tables. Each command gives a line in the list of
 * commands and a branch of the script's case, whose _arguments entries are made from its options,
 * a help entry and its operands. Texts are escaped from the inside out: first for a field of an
 * entry, then for the single quotes around it.
 */
#include "cli/cli_commands.h"
#include "cli/completion_scripts.h"
#include "cli/completion_words.h"
#include "cli/skin_assignment.h"

namespace {

using namespace CompletionWords;

// The script; the @NAME@ places are filled from the tables.
const QString kTemplate = QStringLiteral(R"(#compdef hueloom-cli
# zsh completion for hueloom-cli, made by 'hueloom-cli completion zsh'.
# Save it as _hueloom-cli in a folder of $fpath.

_hueloom-cli() {
  local -a commands assignments
  local state line
  commands=(
@COMMANDS@
  )
  assignments=(@ASSIGNMENTS@)
  if (( CURRENT == 2 )); then
    _describe -t commands 'hueloom-cli command' commands
    compadd -- @PROGRAM_OPTIONS@
    return
  fi
  local command=$words[2]
  shift words
  (( CURRENT-- ))
  case $command in
@COMMAND_CASES@
  esac
  if [[ $state == assignment ]]; then
    compadd -S '' -a assignments
  fi
}

_hueloom-cli "$@"
)");

// Text inside single quotes.
QString quoted(const QString& text) {
    QString q = text;
    // Single quotes know no escape, so the string is closed, an escaped quote added and the string
    // opened again: don't becomes don'\''t.
    return q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
}

// Text inside single quotes and inside a field of an _arguments entry.
QString argumentsField(const QString& text) {
    QString q = text;
    // The backslash goes first; later it would double those put before the brackets and colons.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('['), QStringLiteral("\\["))
        .replace(QLatin1Char(']'), QStringLiteral("\\]"))
        .replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return quoted(q);
}

QString filesAction(const QString& pattern) {
    return QStringLiteral("_files -g \"%1\"").arg(anyCase(pattern));
}

// '--view=[the view]:VIEW:(agenda ...)', '--borders[...]', '-o[...]:OUT.zip:_files ...'
QString optionEntry(const CliOption& option) {
    const QString name = QString::fromUtf8(option.name);
    const QString help = argumentsField(QString::fromUtf8(option.help));
    if (!option.value)
        return QStringLiteral("'%1[%2]'").arg(name, help);
    // A blank action makes _arguments expect a value without offering any. Choices go before
    // files, and files before a folder.
    QString action = QStringLiteral(" ");
    if (option.choices)
        action = QStringLiteral("(%1)").arg(QString::fromUtf8(option.choices));
    else if (option.files)
        action = filesAction(QString::fromUtf8(option.files));
    else if (option.folder)
        action = QStringLiteral("_files -/");
    // A long option takes its value after "=" or as the next word.
    const QString equals = name.startsWith(QLatin1String("--")) ? QStringLiteral("=") : QString();
    // One call fills all five places, so a "%1" inside a help text is not taken for a place
    // itself.
    return QStringLiteral("'%1%2[%3]:%4:%5'")
        .arg(name, equals, help, argumentsField(QString::fromUtf8(option.value)), action);
}

QString operandEntries(CliOperands operands) {
    const QString skin = QStringLiteral("'1:skin file:%1'").arg(filesAction(kSkinFiles));
    switch (operands) {
    case CliOperands::Skin:
        return skin;
    case CliOperands::Skins:
        return QStringLiteral("'*:skin file:%1'").arg(filesAction(kSkinFiles));
    case CliOperands::SkinAndAssignments:
        // The arrow makes _arguments set $state to "assignment", which the end of the script tests
        // to offer the assignments.
        return skin + QStringLiteral(" '*:assignment:->assignment'");
    case CliOperands::Command:
        return QStringLiteral("'1:command:(%1)'").arg(commandNames().join(QLatin1Char(' ')));
    case CliOperands::Shell:
        return QStringLiteral("'1:shell:(%1)'").arg(shells().join(QLatin1Char(' ')));
    }
    return QString();
}

QString commandCase(const CliCommand& c) {
    QStringList entries;
    for (const CliOption& option : c.options)
        entries.append(optionEntry(option));
    // "(- *)" stops offering other options and operands once help is given. The braces stand
    // outside the quotes so that zsh expands them into two entries.
    entries.append(
        QStringLiteral("'(- *)'{-h,--help}'[show the help of %1]'").arg(QString::fromUtf8(c.name)));
    entries.append(operandEntries(c.operands));
    return QStringLiteral("    %1)\n      _arguments -S \\\n        %2 ;;\n")
        .arg(QString::fromUtf8(c.name), entries.join(QStringLiteral(" \\\n        ")));
}

} // namespace

QString zshCompletion() {
    QStringList commands;
    QString cases;
    for (const CliCommand& c : cliCommands()) {
        commands.append(QStringLiteral("    '%1:%2'")
                            .arg(QString::fromUtf8(c.name), quoted(QString::fromUtf8(c.summary))));
        cases += commandCase(c);
    }
    // The last branch ends with a line break, and the template has its own after the place.
    cases.chop(1);
    QString script = kTemplate;
    // Each replacement also searches the text filled in before it, so that text must not contain
    // the name of a later place.
    return script.replace(QStringLiteral("@COMMANDS@"), commands.join(QLatin1Char('\n')))
        .replace(QStringLiteral("@COMMAND_CASES@"), cases)
        .replace(QStringLiteral("@PROGRAM_OPTIONS@"), programOptionNames().join(QLatin1Char(' ')))
        .replace(QStringLiteral("@ASSIGNMENTS@"), assignmentStarts().join(QLatin1Char(' ')));
}
