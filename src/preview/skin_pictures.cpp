#include "preview/skin_pictures.h"

#include "preview/view_sheet.h"

#include "preview/legibility_overlay.h"
#include "preview/opened_view.h"
#include "preview/preview_texts.h"
#include "preview/skin_inputs.h"

#include <array>
#include <utility>

namespace {

QImage scaled(const QImage& picture, int scale) {
    if (scale <= 1)
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

SkinPictures::SkinPictures(Options options) : options_(std::move(options)) {}

QImage SkinPictures::frame(const CGlanceway& skin, const QString& folder, View v) {
    PreviewScene scene;
    PreviewInputs in = SkinInputs::of(skin, folder, View::Agenda, options_.borders, options_.today,
                                      options_.locale, options_.sample);
    const OpenedBackground shown =
        drawOpenedView(in, v, scene, PreviewTools{art_, painter_, strips_, &days_}, &backgrounds_);
    if (shown.fault != SkinImageReader::Fault::None)
        notDrawn({shown.shown.path, shown.fault}, false);
    for (const SkinImageReader::Unreadable& strip : strips_.takeUnreadable())
        notDrawn(strip, true);
    QImage picture = renderer_.render(scene);
    if (options_.legibility) {
        in.view = v;
        drawLegibility(picture, measureLegibility(in, scene, options_.thresholds),
                       options_.thresholds, SceneRenderer::kSurfaceTop);
    }
    return picture;
}

void SkinPictures::notDrawn(const SkinImageReader::Unreadable& picture, bool strip) {
    for (const NotDrawn& n : notDrawn_) {
        if (n.picture.path == picture.path && n.strip == strip)
            return;
    }
    notDrawn_.push_back({picture, strip});
}

std::vector<SkinPictures::NotDrawn> SkinPictures::takeNotDrawn() {
    return std::exchange(notDrawn_, {});
}

QImage SkinPictures::view(const CGlanceway& skin, const QString& folder, View v) {
    return scaled(frame(skin, folder, v), options_.scale);
}

QImage SkinPictures::sheet(const CGlanceway& skin, const QString& folder) {
    std::array<QImage, kViewCount> frames;
    for (View v : kViews)
        frames[static_cast<std::size_t>(viewIndex(v))] = frame(skin, folder, v);
    QImage picture = viewSheet(frames, PreviewTexts::kViewCaptions);
    if (options_.legibility)
        picture = withLegibilityLegend(picture, options_.thresholds);
    return scaled(picture, options_.scale);
}
