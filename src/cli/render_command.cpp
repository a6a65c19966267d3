// hueloom-cli render: the preview as the editor shows it right after opening
// a skin and choosing a view, written as a PNG.
#include "cli/cli_commands.h"
#include "cli/cli_texts.h"
#include "cli/skin_file_arg.h"

#include "document/builtin_strips.h"
#include "preview/builtin_art.h"
#include "preview/draw_preview.h"
#include "preview/paint_effects.h"
#include "preview/scene_renderer.h"
#include "preview/strip_cache.h"
#include "preview/view_switch.h"

#include <array>
#include <optional>
#include <QDate>
#include <QSaveFile>

namespace {

const std::array<QString, 5> kViewNames{QStringLiteral("agenda"), QStringLiteral("email"),
                                        QStringLiteral("tasks"), QStringLiteral("launcher"),
                                        QStringLiteral("myglance")};

// Each pixel becomes an N x N block; beyond this the picture only grows.
constexpr int kMaxScale = 16;

struct RenderOptions {
    QString skin;
    int view = -1;
    QString out;
    bool borders = false;
    QDate today = QDate::currentDate();
    int scale = 1;
};

// Parses the arguments; on a usage error returns the message instead.
std::optional<QString> parse(const QStringList& args, RenderOptions& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1String("--borders")) {
            o.borders = true;
        } else if (a == QLatin1String("--view") || a == QLatin1String("--out") ||
                   a == QLatin1String("--date") || a == QLatin1String("--scale")) {
            const std::optional<QString> v = value();
            if (!v)
                return CliTexts::kNeedsValue.arg(a);
            if (a == QLatin1String("--view")) {
                o.view = -1;
                for (int k = 0; k < static_cast<int>(kViewNames.size()); ++k) {
                    if (v->compare(kViewNames[k], Qt::CaseInsensitive) == 0)
                        o.view = k;
                }
                if (o.view < 0)
                    return CliTexts::kUnknownView.arg(*v);
            } else if (a == QLatin1String("--out")) {
                o.out = *v;
            } else if (a == QLatin1String("--date")) {
                o.today = QDate::fromString(*v, Qt::ISODate);
                if (!o.today.isValid())
                    return CliTexts::kBadDate.arg(*v);
            } else {
                bool ok = false;
                o.scale = v->toInt(&ok);
                if (!ok || o.scale < 1 || o.scale > kMaxScale)
                    return CliTexts::kBadScale.arg(kMaxScale).arg(*v);
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            return CliTexts::kUnknownOption.arg(a);
        } else if (o.skin.isEmpty()) {
            o.skin = a;
        } else {
            return CliTexts::kOneSkinOnly.arg(QStringLiteral("render"));
        }
    }
    if (o.skin.isEmpty())
        return CliTexts::kNeedsSkin;
    if (o.view < 0)
        return CliTexts::kNeedsView;
    if (o.out.isEmpty())
        return CliTexts::kNeedsOut;
    return std::nullopt;
}

// A strip box shows the document's value, "[Default]" for none.
QString stripBox(const QString& value) {
    return value.isEmpty() ? BuiltinStrips::kDefault : value;
}

// The background list as the window's list control holds it.
struct ListEntries {
    QStringList entries;
    void clear() { entries.clear(); }
    void addItem(const QString& s) { entries.append(s); }
};

} // namespace

int runRender(const QStringList& args, CliIo& io) {
    RenderOptions o;
    if (const std::optional<QString> error = parse(args, o))
        return io.usage(*error, usageOf("render"));

    const SkinFileArg file = SkinFileArg::from(o.skin);
    CGlanceway skin = file.makeDocument();
    if (Outcome read = skin.LoadFile(file.path); !read)
        return io.fail(CliTexts::kFailedOn.arg(o.skin, read.reason()));

    const BuiltinArt art;
    const PaintEffects painter;
    StripCache strips;
    const PreviewTools tools{art, painter, strips};
    PreviewScene scene;
    PreviewInputs in{skin,
                     stripBox(skin.ImagesToolbar()),
                     stripBox(skin.ImagesSecondBar()),
                     stripBox(skin.ImagesPageSelect()),
                     stripBox(skin.ImagesPOOM()),
                     file.folder,
                     View::Agenda,
                     o.borders,
                     o.today,
                     QLocale()};

    BackgroundSources backgrounds;
    backgrounds.ownBoxes = {skin.BackgroundAgenda(), skin.BackgroundEmail(), skin.BackgroundTasks(),
                            skin.BackgroundLaunch(), skin.BackgroundMyGlance()};
    ListEntries list;
    skin.LoadBackgroundList(list);
    backgrounds.shared = list.entries;
    backgrounds.workingDirectory = file.folder;

    // Opening the skin: the editor starts in the Agenda view with no picture,
    // selects and shows the first shared background, and redraws; the view
    // switch follows.  Redrawing each time keeps what the earlier redraws
    // leave behind (the places of borders a view does not set).
    if (!backgrounds.shared.isEmpty()) {
        backgrounds.selected = 0;
        showSharedBackground(backgrounds, scene.background);
        DrawPreview(in, scene, tools);
    }
    DrawPreview(in, scene, tools);
    in.view = showView(backgrounds, *viewFromIndex(o.view), scene.background);
    DrawPreview(in, scene, tools);

    QImage picture = SceneRenderer(art).render(scene);
    if (o.scale > 1)
        picture =
            picture.scaled(picture.size() * o.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QSaveFile out(o.out);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit())
        return io.fail(CliTexts::kCannotWritePicture.arg(o.out));
    return CliIo::kOk;
}
