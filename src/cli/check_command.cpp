// hueloom-cli check: every problem of one or more skins, as a compiler lists
// its errors, or as JSON for editors and CI.
#include "check/check_codes.h"
#include "check/check_report.h"
#include "check/skin_check.h"
#include "cli/batch_progress.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace {

// The skin's problems; "-" is read from standard input, its pictures looked
// up in the current folder.
std::vector<SkinCheck::Problem> checkSkin(const QString& skin, const SkinCheck::Options& options) {
    const SkinFileArg file = SkinFileArg::from(skin);
    if (!file.standardInput)
        return SkinCheck::checkFile(skin, options);
    const QString& name = CliTexts::kStandardInputName;
    QByteArray bytes;
    if (Outcome read = readStandardInput(bytes); !read) {
        SkinCheck::Problem p = SkinCheck::problem(SkinCheck::kUnreadable, read.reason());
        p.file = name;
        return {p};
    }
    return SkinCheck::checkBytes(bytes, name, file.folder, options);
}

} // namespace

// Exit 0 when no skin has an error (warnings allowed), 1 when one has.
int runCheck(const CliArgs& args, CliIo& io) {
    if (args.operands.isEmpty())
        return io.usage(CliTexts::kNeedsSkin, args.command);
    if (const std::optional<QString> twice = checkStandardInputOnce(args.operands))
        return io.usage(*twice, args.command);
    const QString format = args.has("--format") ? args.value("--format") : QStringLiteral("text");
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return io.usage(CliTexts::kBadFormat.arg(format), args.command);
    const bool json = format == QLatin1String("json");
    SkinCheck::Options options;
    options.decodePictures = args.has("--decode");

    // A picture that cannot be read is a problem of the report; the image
    // readers' own complaints about it would only repeat that on stderr.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));

    const QStringList& skins = args.operands;
    BatchProgress progress(io, "check", skins.size());
    std::vector<SkinCheck::Problem> all;
    for (qsizetype i = 0; i < skins.size(); ++i) {
        std::vector<SkinCheck::Problem> problems = checkSkin(skins[i], options);
        progress.clear();
        if (!json) {
            // Each skin's report as soon as it is done, for a long batch.
            for (const SkinCheck::Problem& p : problems)
                io.out << SkinCheck::problemLine(p) << '\n';
            io.out.flush();
        }
        all.insert(all.end(), std::make_move_iterator(problems.begin()),
                   std::make_move_iterator(problems.end()));
        progress.done(i + 1);
    }
    if (json) {
        io.out << QString::fromUtf8(
            QJsonDocument(SkinCheck::problemsToJson(all)).toJson(QJsonDocument::Indented));
        io.out.flush();
    }
    return SkinCheck::hasErrors(all) ? CliIo::kFailed : CliIo::kOk;
}
