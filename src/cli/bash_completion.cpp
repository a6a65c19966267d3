/*
 * Produces the bash completion script by filling a fixed template from the command tables.
 * bashCompletion walks the commands once and builds two sets of shell case branches: one tells the
 * script a command's options and operands, the other what may follow an option that takes a value.
 * When the script runs, it sets options, operands and valued from the first set, tries the second,
 * and only then counts operands to choose what to offer. The words written here must therefore
 * match the ones the template tests.
 */
#include "cli/cli_commands.h"
#include "cli/completion_scripts.h"
#include "cli/completion_words.h"
#include "cli/skin_assignment.h"

namespace {

using namespace CompletionWords;

// The script; the @NAME@ places are filled from the tables.  COMP_WORDBREAKS
// splits "Member=value" at the "=", so a word "=" belongs to an assignment.
const QString kTemplate =
    QStringLiteral(R"(# bash completion for hueloom-cli, made by 'hueloom-cli completion bash'.
# Load it with: source <(hueloom-cli completion bash)

# Folders, and the files matching the pattern $1.
_hueloom_cli_files()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X "!$1" -- "$cur"))
}

# Folders alone.
_hueloom_cli_folders()
{
    local IFS=$'\n'
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -d -- "$cur"))
}

_hueloom_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "@COMMANDS@ @PROGRAM_OPTIONS@" -- "$cur"))
        return
    fi
    local command=${COMP_WORDS[1]} options operands valued
    case $command in
@COMMAND_CASES@
        *) return ;;
    esac
    case "$command $prev" in
@VALUE_CASES@
    esac

    # Count the operands before the word being completed; after "--" every
    # word is one.
    local i word count=0 ended=""
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $ended ]]; then
            ((count++))
        elif [[ $word == -- ]]; then
            ended=1
        elif [[ $word == -* ]]; then
            [[ " $valued " == *" $word "* ]] && ((i++))
        else
            ((count++))
        fi
    done
    if [[ ! $ended && $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $operands in
        skin)
            ((count == 0)) && _hueloom_cli_files '@SKINS@' ;;
        skins)
            _hueloom_cli_files '@SKINS@' ;;
        assignments)
            if ((count == 0)); then
                _hueloom_cli_files '@SKINS@'
            elif [[ $cur != = && $prev != = ]]; then
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "@ASSIGNMENTS@" -- "$cur"))
            fi ;;
        command)
            ((count == 0)) && COMPREPLY=($(compgen -W "@COMMANDS@" -- "$cur")) ;;
        shell)
            ((count == 0)) && COMPREPLY=($(compgen -W "@SHELLS@" -- "$cur")) ;;
    esac
}

complete -F _hueloom_cli hueloom-cli
)");

// These words are the labels of the template's "case $operands" and have to change together with
// them; a word without a label there offers nothing.
QString operandWord(CliOperands operands) {
    switch (operands) {
    case CliOperands::Skin:
        return QStringLiteral("skin");
    case CliOperands::Skins:
        return QStringLiteral("skins");
    case CliOperands::SkinAndAssignments:
        return QStringLiteral("assignments");
    case CliOperands::Command:
        return QStringLiteral("command");
    case CliOperands::Shell:
        return QStringLiteral("shell");
    }
    return QString();
}

// "        render) options="..."; operands=skin; valued="--view ..." ;;"
QString commandCase(const CliCommand& c) {
    // The script's counting loop skips the word after an option listed in valued. In "render
    // --view X skin", X is skipped, so only "skin" counts as an operand. A value option left out
    // of this list would shift the count by one.
    QStringList valued;
    for (const CliOption& option : c.options) {
        if (option.value)
            valued.append(QString::fromUtf8(option.name));
    }
    // The four texts go in with a single arg call, so a "%" and digit inside one of them is not
    // taken for another place to fill.
    return QStringLiteral("        %1) options=\"%2\"; operands=%3; valued=\"%4\" ;;\n")
        .arg(QString::fromUtf8(c.name), optionNames(c).join(QLatin1Char(' ')),
             operandWord(c.operands), valued.join(QLatin1Char(' ')));
}

// What the value of an option may be: its words, its files, a folder, or
// anything.
QString valueCase(const CliCommand& c, const CliOption& option) {
    // A plain return leaves COMPREPLY empty, so nothing is suggested for a free value. Each action
    // ends in return because the script would otherwise go on and complete the value as an
    // operand. Choices win over files, and files over a folder.
    QString action = QStringLiteral("return");
    if (option.choices)
        action = QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\")); return")
                     .arg(QString::fromUtf8(option.choices));
    else if (option.files)
        action = QStringLiteral("_hueloom_cli_files '%1'; return")
                     .arg(anyCase(QString::fromUtf8(option.files)));
    else if (option.folder)
        action = QStringLiteral("_hueloom_cli_folders; return");
    // The pattern joins command and option, as the template's "$command $prev" does, so one option
    // name can take different values under different commands.
    return QStringLiteral("        \"%1 %2\") %3 ;;\n")
        .arg(QString::fromUtf8(c.name), QString::fromUtf8(option.name), action);
}

} // namespace

QString bashCompletion() {
    QString commandCases;
    QString valueCases;
    for (const CliCommand& c : cliCommands()) {
        commandCases += commandCase(c);
        for (const CliOption& option : c.options) {
            if (option.value)
                valueCases += valueCase(c, option);
        }
    }
    // Each branch ends in a line break and the template has its own after the place, so the last
    // one is cut to avoid a blank line. On an empty string chop does nothing.
    commandCases.chop(1);
    valueCases.chop(1);
    // replace changes the string in place, so it works on a copy of the constant.
    QString script = kTemplate;
    // Each replace fills all occurrences, such as the three of @SKINS@, and also scans text
    // inserted by the earlier ones, so table words must not contain a later @NAME@.
    return script.replace(QStringLiteral("@COMMAND_CASES@"), commandCases)
        .replace(QStringLiteral("@VALUE_CASES@"), valueCases)
        .replace(QStringLiteral("@COMMANDS@"), commandNames().join(QLatin1Char(' ')))
        .replace(QStringLiteral("@PROGRAM_OPTIONS@"), programOptionNames().join(QLatin1Char(' ')))
        .replace(QStringLiteral("@SHELLS@"), shells().join(QLatin1Char(' ')))
        .replace(QStringLiteral("@SKINS@"), anyCase(kSkinFiles))
        .replace(QStringLiteral("@ASSIGNMENTS@"), assignmentStarts().join(QLatin1Char(' ')));
}
