/*
 * Draws a view of a skin into a scene, renders it and, if asked, outlines its legibility on the
 * picture. A sheet gathers one such frame for each view. Enlarging comes last for both, so
 * outlines and legend are scaled along with the picture.
 */
#include "cli/skin_pictures.h"

#include "cli/view_sheet.h"

#include "document/glanceway.h"
#include "preview/legibility_overlay.h"
#include "preview/opened_view.h"
#include "preview/preview_texts.h"

#include <array>

namespace {

QImage scaled(const QImage& picture, int scale) {
    // A scale of zero or less counts as 1.
    if (scale <= 1)
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

SkinPictures::SkinPictures(Options options) : options_(std::move(options)) {}

QImage SkinPictures::frame(const CGlanceway& skin, const QString& folder, View v) {
    PreviewScene scene;
    PreviewInputs in =
        openedInputs(skin, folder, options_.borders, options_.today, options_.locale);
    drawOpenedView(in, v, scene, PreviewTools{art_, painter_, strips_});
    QImage picture = renderer_.render(scene);
    if (options_.legibility) {
        // The measuring gets the view through the inputs, not as an argument of its own, so it
        // must be set before the call.
        in.view = v;
        drawLegibility(picture, measureLegibility(in, scene, options_.thresholds),
                       options_.thresholds, SceneRenderer::kSurfaceTop);
    }
    return picture;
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
