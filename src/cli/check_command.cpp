// hueloom-cli check: every problem of one or more skins, as a compiler lists
// its errors, or as JSON for editors and CI.
#include "check/check_report.h"
#include "check/skin_check.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

struct CheckArgs {
    QStringList skins;
    bool json = false;
    SkinCheck::Options options;
};

// Empty on success; otherwise the usage error to report.
QString parse(const QStringList& args, CheckArgs& parsed) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString format;
        if (arg == QLatin1String("--format")) {
            if (i + 1 == args.size())
                return CliTexts::kNeedsValue.arg(arg);
            format = args[++i];
        } else if (arg.startsWith(QLatin1String("--format="))) {
            format = arg.mid(9);
        } else if (arg == QLatin1String("--decode")) {
            parsed.options.decodePictures = true;
            continue;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return CliTexts::kUnknownOption.arg(arg);
        } else {
            parsed.skins.append(arg);
            continue;
        }
        if (format != QLatin1String("text") && format != QLatin1String("json"))
            return CliTexts::kBadFormat.arg(format);
        parsed.json = format == QLatin1String("json");
    }
    return parsed.skins.isEmpty() ? CliTexts::kNeedsSkin : QString();
}

} // namespace

// Exit 0 when no skin has an error (warnings allowed), 1 when one has.
int runCheck(const QStringList& args, CliIo& io) {
    CheckArgs parsed;
    if (const QString problem = parse(args, parsed); !problem.isEmpty())
        return io.usage(problem, usageOf("check"));

    // A picture that cannot be read is a problem of the report; the image
    // readers' own complaints about it would only repeat that on stderr.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));

    std::vector<SkinCheck::Problem> all;
    for (const QString& skin : parsed.skins) {
        std::vector<SkinCheck::Problem> problems = SkinCheck::checkFile(skin, parsed.options);
        if (!parsed.json) {
            // Each skin's report as soon as it is done, for a long batch.
            for (const SkinCheck::Problem& p : problems)
                io.out << SkinCheck::problemLine(p) << '\n';
            io.out.flush();
        }
        all.insert(all.end(), std::make_move_iterator(problems.begin()),
                   std::make_move_iterator(problems.end()));
    }
    if (parsed.json) {
        io.out << QString::fromUtf8(
            QJsonDocument(SkinCheck::problemsToJson(all)).toJson(QJsonDocument::Indented));
        io.out.flush();
    }
    return SkinCheck::hasErrors(all) ? CliIo::kFailed : CliIo::kOk;
}
