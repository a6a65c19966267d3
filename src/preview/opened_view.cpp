#include "preview/opened_view.h"

#include "document/glanceway.h"

namespace {

// The background list as the window's list control holds it.
struct ListEntries {
    QStringList entries;
    void clear() { entries.clear(); }
    void addItem(const QString& s) { entries.append(s); }
};

BackgroundSources openedSources(const PreviewInputs& in) {
    const CGlanceway& skin = in.skin;
    BackgroundSources backgrounds;
    backgrounds.ownBoxes = {skin.BackgroundAgenda(), skin.BackgroundEmail(), skin.BackgroundTasks(),
                            skin.BackgroundLaunch(), skin.BackgroundMyGlance()};
    ListEntries list;
    skin.LoadBackgroundList(list);
    backgrounds.shared = list.entries;
    backgrounds.workingDirectory = in.workingDirectory;
    return backgrounds;
}

} // namespace

BackgroundChange openedBackground(const PreviewInputs& in, View v) {
    // Opening the skin selects and shows the first shared background; the
    // view switch then chooses the view's own picture, or the shared one
    // standing for it, or keeps what shows.
    BackgroundSources backgrounds = openedSources(in);
    BackgroundChange opening;
    if (!backgrounds.shared.isEmpty()) {
        backgrounds.selected = 0;
        opening = chooseSharedBackground(backgrounds);
    }
    const BackgroundChange switched = chooseViewBackground(backgrounds, v);
    return switched.kind == BackgroundChange::Kind::Keep ? opening : switched;
}

OpenedBackground drawOpenedView(PreviewInputs in, View v, PreviewScene& scene,
                                const PreviewTools& tools, PictureCache* pictures) {
    // The editor starts in the Agenda view and redraws on opening, before and
    // after showing the first shared background; the view switch follows.
    // Redrawing each time keeps what the earlier redraws leave behind (the
    // places of borders a view does not set).  A redraw never looks at the
    // picture, so only the one shown last is read.
    in.view = View::Agenda;
    if (!openedSources(in).shared.isEmpty())
        DrawPreview(in, scene, tools);
    DrawPreview(in, scene, tools);
    OpenedBackground shown{openedBackground(in, v)};
    shown.fault = applyBackground(shown.shown, scene.background, pictures);
    in.view = v;
    DrawPreview(in, scene, tools);
    return shown;
}
