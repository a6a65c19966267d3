// hueloom-cli diff: what differs between two skins, in their members, their
// shared backgrounds, their pictures and the author's own lines, and on a
// sheet how their views differ; or between each skin given and the one of
// its name in another folder.
#include "check/comparison_report.h"
#include "check/comparison_sheet.h"
#include "check/skin_comparison.h"
#include "cli/batch_progress.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/png_file.h"
#include "cli/render_views.h"
#include "cli/skin_file_arg.h"
#include "preview/skin_pictures.h"

#include <algorithm>
#include <optional>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <vector>

namespace {

// As diff(1): the skins are the same, they differ, or there was trouble
// (a usage error, a skin that cannot be read, a sheet not written).
constexpr int kSame = CliIo::kOk;
constexpr int kDiffer = CliIo::kFailed;
constexpr int kTrouble = CliIo::kUsage;

struct DiffOptions {
    bool json = false;
    QString sheet;
    std::vector<View> views{kViews.begin(), kViews.end()};
    QDate today = QDate::currentDate();
    QString against;
};

struct Pair {
    QString a;
    QString b;
};

std::optional<QString> parseViews(const QString& list, std::vector<View>& views) {
    const QStringList names = QString::fromLatin1(kRenderViews).split(QLatin1Char(' '));
    std::vector<bool> asked(names.size(), false);
    for (const QString& given : list.split(QLatin1Char(','))) {
        const auto k = std::find_if(names.begin(), names.end(), [&](const QString& n) {
            return n.compare(given.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (k == names.end())
            return CliTexts::kUnknownView.arg(given);
        asked[std::size_t(k - names.begin())] = true;
    }
    views.clear();
    for (View v : kViews)
        if (asked[std::size_t(viewIndex(v))])
            views.push_back(v);
    return std::nullopt;
}

// Reads the options; on a usage error returns the message instead.
std::optional<QString> parse(const CliArgs& args, DiffOptions& o) {
    const QString format = args.has("--format") ? args.value("--format") : QStringLiteral("text");
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return CliTexts::kBadFormat.arg(format);
    o.json = format == QLatin1String("json");
    o.sheet = args.value("--sheet");
    o.against = args.value("--against");
    for (const char* option : {"--views", "--date"})
        if (args.has(option) && !args.has("--sheet"))
            return CliTexts::kGoesWithSheet.arg(QLatin1String(option));
    if (args.has("--sheet") && o.sheet.isEmpty())
        return CliTexts::kNeedsValue.arg(QStringLiteral("--sheet"));
    if (args.has("--views"))
        if (std::optional<QString> problem = parseViews(args.value("--views"), o.views))
            return problem;
    if (args.has("--date")) {
        o.today = QDate::fromString(args.value("--date"), Qt::ISODate);
        if (!o.today.isValid())
            return CliTexts::kBadDate.arg(args.value("--date"));
    }
    if (args.has("--against")) {
        if (o.against.isEmpty())
            return CliTexts::kNeedsFolder.arg(QStringLiteral("--against"));
        if (args.has("--sheet"))
            return CliTexts::kSheetOfOnePair;
        return checkSkins(args);
    }
    if (args.operands.size() != 2)
        return CliTexts::kTwoSkins;
    return std::nullopt;
}

std::vector<Pair> pairsOf(const CliArgs& args, const DiffOptions& o) {
    if (o.against.isEmpty())
        return {{args.operands[0], args.operands[1]}};
    std::vector<Pair> pairs;
    const QDir other(o.against);
    for (const QString& skin : args.operands)
        pairs.push_back({skin, other.filePath(QFileInfo(skin).fileName())});
    return pairs;
}

// A skin read from the command line, the folder of its pictures and its text.
struct ReadSkin {
    SkinFileArg file;
    CGlanceway skin;
    SkinComparison::Side side() const { return {skin, file.folder, skin.SourceText()}; }
};

std::optional<ReadSkin> readSkin(const QString& argument, CliIo& io) {
    ReadSkin read{SkinFileArg::from(argument), {}};
    read.skin = read.file.makeDocument();
    if (Outcome loaded = read.skin.LoadFile(read.file.path); !loaded) {
        io.fail(read.file.readFailure(argument, loaded.reason()));
        return std::nullopt;
    }
    return read;
}

// Compares one pair, printing its text at once; returns the pair's status.
int diffPair(const Pair& pair, const DiffOptions& o, bool inBatch, QJsonArray& json, CliIo& io) {
    const std::optional<ReadSkin> a = readSkin(pair.a, io);
    const std::optional<ReadSkin> b = a ? readSkin(pair.b, io) : std::nullopt;
    if (!a || !b)
        return kTrouble;
    const SkinComparison::Result result = SkinComparison::compare(a->side(), b->side());
    if (o.json) {
        json.append(SkinComparison::reportJson(result, pair.a, pair.b));
    } else if (!result.same()) {
        if (inBatch)
            io.out << CliTexts::kDiffPairHead.arg(pair.a, pair.b) << '\n';
        for (const QString& line : SkinComparison::reportLines(result, pair.a, pair.b))
            io.out << line << '\n';
        io.out.flush();
    }
    if (!o.sheet.isEmpty()) {
        // Skins that differ only in their comments look the same.
        std::vector<SkinComparison::ViewChange> views;
        if (result.looksMayDiffer()) {
            SkinPictures pictures({false, o.today, QLocale(), 1});
            views = SkinComparison::changedViews(a->side(), b->side(), o.views, pictures);
        }
        if (const Outcome written = writePng(comparisonSheet(views, pair.a, pair.b), o.sheet);
            !written) {
            io.fail(written.reason());
            return kTrouble;
        }
    }
    return result.same() ? kSame : kDiffer;
}

} // namespace

int runDiff(const CliArgs& args, CliIo& io) {
    DiffOptions o;
    if (const std::optional<QString> error = parse(args, o))
        return io.usage(*error, args.command);
    if (!o.against.isEmpty() && !QFileInfo(o.against).isDir()) {
        io.fail(CliTexts::kFolderMissing.arg(o.against));
        return kTrouble;
    }

    // A picture that cannot be read is told as such; the image readers' own
    // complaints about it would only repeat that on stderr.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));

    const std::vector<Pair> pairs = pairsOf(args, o);
    const bool inBatch = !o.against.isEmpty();
    BatchProgress progress(io, "diff", qsizetype(pairs.size()));
    QJsonArray json;
    int status = kSame;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        progress.clear();
        status = std::max(status, diffPair(pairs[i], o, inBatch, json, io));
        progress.done(qsizetype(i + 1));
    }
    // One pair gives its object; a batch, the array of them.  A pair that
    // could not be read gives none.
    if (o.json && (inBatch || !json.isEmpty())) {
        const QJsonDocument document =
            inBatch ? QJsonDocument(json) : QJsonDocument(json.first().toObject());
        io.out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
        io.out.flush();
    }
    return status;
}
