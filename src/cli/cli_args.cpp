/*
 * Sorts a command's arguments into operands and options, and checks the operands of commands that
 * take skins. parseCliArgs walks the list once, looks each option up in the command's own row and
 * fills the CliArgs it is handed; has and value then read what it stored. asksForHelp scans the
 * same list and has to run before the parse, since -h and --help stand in no command's row and
 * would come out as unknown options.
 */
#include "cli/cli_args.h"

#include "cli/cli_texts.h"
#include "cli/completion_words.h"
#include "cli/did_you_mean.h"
#include "cli/skin_file_arg.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kEndOfOptions = QStringLiteral("--");

// A lone "-" is an operand, as it names standard input.
bool isOption(const QString& arg) {
    return arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
}

const CliOption* findOption(const CliCommand& command, const QString& name) {
    for (const CliOption& option : command.options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

bool CliArgs::has(const char* option) const {
    return options.contains(QLatin1String(option));
}

// Empty for a switch, for an empty value and for an option not given; has tells the last from the
// others.
QString CliArgs::value(const char* option) const {
    return options.value(QLatin1String(option));
}

std::optional<QString> parseCliArgs(const QStringList& args, CliArgs& parsed) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == kEndOfOptions) {
            parsed.operands += args.mid(i + 1);
            break;
        }
        if (!isOption(arg)) {
            parsed.operands.append(arg);
            continue;
        }
        // Only a long option is split at "=", and at the first one: "--out=a=b.png" gives
        // "a=b.png", while "-o=x.zip" is looked up whole and is unknown.
        const qsizetype eq = arg.startsWith(kEndOfOptions) ? arg.indexOf(QLatin1Char('=')) : -1;
        const QString name = eq < 0 ? arg : arg.left(eq);
        const CliOption* option = findOption(parsed.command, name);
        if (!option)
            return CliTexts::kUnknownOption.arg(name) +
                   didYouMean(name, CompletionWords::optionNames(parsed.command));
        if (!option->value) {
            if (eq >= 0)
                return CliTexts::kTakesNoValue.arg(name);
            parsed.options[name] = QString();
        } else if (eq >= 0) {
            parsed.options[name] = arg.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, so "--out -" stores "-"; the
            // increment keeps the loop from reading it again.
            parsed.options[name] = args[++i];
        } else {
            return CliTexts::kNeedsValue.arg(name);
        }
    }
    return std::nullopt;
}

bool asksForHelp(const QStringList& args) {
    for (const QString& arg : args) {
        if (arg == kEndOfOptions)
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

std::optional<QString> checkOneSkin(const CliArgs& args) {
    if (args.operands.isEmpty())
        return CliTexts::kNeedsSkin;
    if (args.operands.size() > 1)
        return CliTexts::kUnexpectedArgument.arg(args.operands[1]);
    return std::nullopt;
}

std::optional<QString> checkSkins(const CliArgs& args) {
    if (args.operands.isEmpty())
        return CliTexts::kNeedsSkin;
    if (std::optional<QString> twice = checkStandardInputOnce(args.operands))
        return twice;
    QSet<QString> seen;
    for (const QString& skin : args.operands) {
        // Compared as cleaned absolute text, so a.gwy and ./a.gwy are one skin; links are not
        // followed.
        const QString path = QDir::cleanPath(QFileInfo(skin).absoluteFilePath());
        if (seen.contains(path))
            return CliTexts::kSkinTwice.arg(skin);
        seen.insert(path);
    }
    return std::nullopt;
}
