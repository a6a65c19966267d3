#include "preview/builtin_art.h"

#include "preview/preview_texts.h"

#include <QString>

namespace {

// The pictures are drawn by tools/artgen and compiled in; an opaque picture
// is held as RGB32 and a picture with a shape as premultiplied ARGB, the two
// formats the painter works on directly.
QImage loadOpaque(const QString& name) {
    return QImage(QStringLiteral(":/artwork/") + name).convertToFormat(QImage::Format_RGB32);
}

QImage loadWithAlpha(const QString& name) {
    return QImage(QStringLiteral(":/artwork/") + name)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

static void initArtworkResources() {
    Q_INIT_RESOURCE(artwork);
}

BuiltinArt::BuiltinArt() {
    // The resources live in a static library: make sure they are linked in
    // and registered before the first load.
    initArtworkResources();
    toolbar_ = loadOpaque(QStringLiteral("toolbar.png"));
    secondBar_ = loadOpaque(QStringLiteral("second_bar.png"));
    pageSelect_ = loadOpaque(QStringLiteral("page_select.png"));
    poom_ = loadOpaque(QStringLiteral("poom.png"));
    device_ = loadOpaque(QStringLiteral("device.png"));
    mailIcon_ = loadWithAlpha(QStringLiteral("mail.png"));
    for (int i = 0; i < kLauncherCount; ++i) {
        launcherIcons_.at(i) =
            loadWithAlpha(QStringLiteral("launcher_%1.png").arg(i, 2, 10, QLatin1Char('0')));
        launcherNames_.at(i) = PreviewTexts::kLauncherNames.at(i);
    }
    for (int i = 0; i < kMailCount; ++i)
        mails_.at(i) = {PreviewTexts::kMailSubjects.at(i), PreviewTexts::kMailBodies.at(i)};
}
