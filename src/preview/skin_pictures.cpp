#include "preview/skin_pictures.h"

#include "preview/view_sheet.h"

#include "document/glanceway.h"
#include "preview/draw_preview.h"
#include "preview/preview_texts.h"
#include "preview/skin_inputs.h"
#include "preview/view_switch.h"

#include <array>
#include <utility>

namespace {

// The background list as the window's list control holds it.
struct ListEntries {
    QStringList entries;
    void clear() { entries.clear(); }
    void addItem(const QString& s) { entries.append(s); }
};

QImage scaled(const QImage& picture, int scale) {
    if (scale <= 1)
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

SkinPictures::SkinPictures(Options options) : options_(std::move(options)) {}

QImage SkinPictures::frame(const CGlanceway& skin, const QString& folder, View v) {
    const PreviewTools tools{art_, painter_, strips_, &days_};
    PreviewScene scene;
    PreviewInputs in = SkinInputs::of(skin, folder, View::Agenda, options_.borders, options_.today,
                                      options_.locale, options_.sample);

    BackgroundSources backgrounds;
    backgrounds.ownBoxes = {skin.BackgroundAgenda(), skin.BackgroundEmail(), skin.BackgroundTasks(),
                            skin.BackgroundLaunch(), skin.BackgroundMyGlance()};
    ListEntries list;
    skin.LoadBackgroundList(list);
    backgrounds.shared = list.entries;
    backgrounds.workingDirectory = folder;

    // Opening the skin: the editor starts in the Agenda view with no picture,
    // selects and shows the first shared background, and redraws; the view
    // switch follows.  Redrawing each time keeps what the earlier redraws
    // leave behind (the places of borders a view does not set).  A redraw
    // never looks at the picture, so only the one shown last is read.
    BackgroundChange opening;
    if (!backgrounds.shared.isEmpty()) {
        backgrounds.selected = 0;
        opening = chooseSharedBackground(backgrounds);
        DrawPreview(in, scene, tools);
    }
    DrawPreview(in, scene, tools);
    const BackgroundChange switched = chooseViewBackground(backgrounds, v);
    const BackgroundChange& shown =
        switched.kind == BackgroundChange::Kind::Keep ? opening : switched;
    if (const auto fault = applyBackground(shown, scene.background, &backgrounds_);
        fault != SkinImageReader::Fault::None)
        notDrawn({shown.path, fault}, false);
    in.view = v;
    DrawPreview(in, scene, tools);
    for (const SkinImageReader::Unreadable& strip : strips_.takeUnreadable())
        notDrawn(strip, true);
    return renderer_.render(scene);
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
    return scaled(viewSheet(frames, PreviewTexts::kViewCaptions), options_.scale);
}
