// hueloom-cli render: the preview as the editor shows it right after opening
// a skin and choosing a view, written as a PNG: one view, the five views on
// one sheet, or views of many skins into a folder.
#include "cli/batch_progress.h"
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/did_you_mean.h"
#include "cli/png_file.h"
#include "cli/png_output.h"
#include "cli/render_views.h"
#include "cli/skin_file_arg.h"
#include "preview/sample_locales.h"
#include "preview/skin_pictures.h"

#include <optional>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace {

// Each pixel becomes an N x N block; beyond this the picture only grows.
constexpr int kMaxScale = 16;

struct RenderOptions {
    std::optional<View> view; // none: all five
    QString out;              // one picture
    QString outDir;           // NAME-VIEW.png for each skin and view
    SkinPictures::Options pictures{false, QDate::currentDate(), QLocale(), 1};
    SampleLocaleId locale = SampleLocaleId::System;
};

QStringList viewNames() {
    return QString::fromLatin1(kRenderViews).split(QLatin1Char(' '));
}

QString choiceError(const char* option, const char* names, const QString& given) {
    return CliTexts::kUnknownChoice.arg(
        QLatin1String(option),
        QString::fromLatin1(names).replace(QLatin1Char(' '), QLatin1String(", ")), given);
}

// Reads the options; on a usage error returns the message instead.
std::optional<QString> parse(const CliArgs& args, RenderOptions& o) {
    if (const std::optional<QString> problem = checkSkins(args))
        return problem;
    o.pictures.borders = args.has("--borders");
    if (args.has("--view")) {
        const QString view = args.value("--view");
        const QStringList names = viewNames();
        for (int k = 0; k < names.size(); ++k) {
            if (view.compare(names[k], Qt::CaseInsensitive) == 0)
                o.view = viewFromIndex(k);
        }
        if (!o.view)
            return CliTexts::kUnknownView.arg(view) + didYouMean(view, names);
    }
    o.out = args.value("--out");
    o.outDir = args.value("--out-dir");
    if (args.has("--date")) {
        o.pictures.today = QDate::fromString(args.value("--date"), Qt::ISODate);
        if (!o.pictures.today.isValid())
            return CliTexts::kBadDate.arg(args.value("--date"));
    }
    if (args.has("--sample")) {
        const std::optional<SampleSetId> set = sampleSetFromName(args.value("--sample"));
        if (!set)
            return choiceError("--sample", kSampleSetNames, args.value("--sample"));
        o.pictures.sample.set = *set;
    }
    if (args.has("--clock")) {
        const std::optional<SampleClock> clock = sampleClockFromName(args.value("--clock"));
        if (!clock)
            return choiceError("--clock", kSampleClockNames, args.value("--clock"));
        o.pictures.sample.clock = *clock;
    }
    if (args.has("--locale")) {
        const std::optional<SampleLocaleId> locale = sampleLocaleFromName(args.value("--locale"));
        if (!locale)
            return choiceError("--locale", kSampleLocaleNames, args.value("--locale"));
        o.locale = *locale;
        o.pictures.locale = sampleLocale(*locale);
    }
    if (args.has("--scale")) {
        bool ok = false;
        o.pictures.scale = args.value("--scale").toInt(&ok);
        if (!ok || o.pictures.scale < 1 || o.pictures.scale > kMaxScale)
            return CliTexts::kBadScale.arg(kMaxScale).arg(args.value("--scale"));
    }
    if (args.has("--view") && args.has("--all-views"))
        return CliTexts::kViewOrAllViews;
    if (!args.has("--view") && !args.has("--all-views"))
        return CliTexts::kNeedsViewOrAllViews;
    if (args.has("--out") && args.has("--out-dir"))
        return CliTexts::kOutOrOutDir;
    if (args.has("--out-dir") && o.outDir.isEmpty())
        return CliTexts::kNoOutDirName;
    if (o.out.isEmpty() && o.outDir.isEmpty())
        return CliTexts::kNeedsOutOrOutDir;
    if (!o.out.isEmpty() && args.operands.size() > 1)
        return CliTexts::kOneSkinOnly.arg(QStringLiteral("--out"), QStringLiteral("--out-dir"));
    if (!o.outDir.isEmpty() && args.operands.contains(kStandardStream))
        return CliTexts::kNoNameOnStandardInput;
    return std::nullopt;
}

// What stood in for the pictures that could not be read, on stderr.
void tellNotDrawn(SkinPictures& pictures, CliIo& io) {
    for (const SkinPictures::NotDrawn& n : pictures.takeNotDrawn())
        io.warn((n.strip ? CliTexts::kDrawnAsBuiltinStrip : CliTexts::kDrawnWhite)
                    .arg(SkinImageReader::describe(n.picture)));
}

// Writes the picture, telling a failure or what the new file could not keep.
bool wrotePng(const QImage& picture, const QString& path, CliIo& io) {
    const Outcome written = writePng(picture, path);
    if (!written) {
        io.fail(written.reason());
        return false;
    }
    if (!written.warning().isEmpty())
        io.warn(written.warning());
    return true;
}

// One skin into one picture: a view, or the sheet of all views.
int renderOne(const QString& argument, const RenderOptions& o, SkinPictures& pictures, CliIo& io) {
    const SkinFileArg file = SkinFileArg::from(argument);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = file.load(skin); !read)
        return io.fail(file.readFailure(argument, read.reason()));
    const QImage picture =
        o.view ? pictures.view(skin, file.folder, *o.view) : pictures.sheet(skin, file.folder);
    tellNotDrawn(pictures, io);
    if (o.out == kStandardStream)
        return writePngToStandardOutput(picture, io);
    return wrotePng(picture, o.out, io) ? CliIo::kOk : CliIo::kFailed;
}

// Each skin's views into the folder as NAME-VIEW.png; a skin that fails is
// told and the others go on.
int renderIntoFolder(const CliArgs& args, const RenderOptions& o, SkinPictures& pictures,
                     CliIo& io) {
    const QFileInfo folder(o.outDir);
    if (!folder.isDir())
        return io.fail(CliTexts::kFolderMissing.arg(o.outDir));
    const QDir dir(folder.absoluteFilePath());
    std::vector<View> views;
    if (o.view)
        views.push_back(*o.view);
    else
        views.assign(kViews.begin(), kViews.end());
    const QStringList names = viewNames();

    const QStringList& skins = args.operands;
    BatchProgress progress(io, "render", skins.size());
    QSet<QString> written;
    bool failed = false;
    for (qsizetype i = 0; i < skins.size(); ++i) {
        progress.clear();
        const SkinFileArg file = SkinFileArg::from(skins[i]);
        CGlanceway skin = file.makeDocument();
        if (Outcome read = skin.LoadFile(file.path); !read) {
            io.fail(file.readFailure(skins[i], read.reason()));
            failed = true;
        } else {
            const QString name = QFileInfo(file.path).completeBaseName();
            for (View v : views) {
                const QString out = dir.filePath(name + QLatin1Char('-') + names[viewIndex(v)] +
                                                 QStringLiteral(".png"));
                if (written.contains(out)) {
                    io.fail(CliTexts::kSameOutput.arg(out));
                    failed = true;
                    break;
                }
                written.insert(out);
                if (!wrotePng(pictures.view(skin, file.folder, v), out, io)) {
                    failed = true;
                    break;
                }
            }
            tellNotDrawn(pictures, io);
        }
        progress.done(i + 1);
    }
    return failed ? CliIo::kFailed : CliIo::kOk;
}

} // namespace

int runRender(const CliArgs& args, CliIo& io) {
    RenderOptions o;
    if (const std::optional<QString> error = parse(args, o))
        return io.usage(*error, args.command);
    // A language no font can write would give boxes for its names.
    if (!sampleLocaleHasGlyphs(o.locale))
        return io.fail(CliTexts::kNoGlyphs.arg(sampleLocaleCaption(o.locale)));
    SkinPictures pictures(o.pictures);
    if (!o.out.isEmpty())
        return renderOne(args.operands.front(), o, pictures, io);
    return renderIntoFolder(args, o, pictures, io);
}
