/*
 * Keeps the preview scene up to date and has the attached widget paint it. View and background
 * changes first put a picture into the scene, then go through DrawPreview, which rebuilds the rest
 * from the skin and the window's controls. Highlighting only recolours borders and repaints,
 * without a rebuild. Unreadable pictures are collected in untold_ along the way and reported in
 * one signal at the end of a redraw. While the form is loading nothing is drawn, and notes already
 * collected wait for the next redraw.
 */
#include "editor/preview_controller.h"

#include "controls/preview_widget.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "preview/draw_preview.h"
#include "preview/preview_geometry.h"
#include "preview/skin_inputs.h"

#include <QFileInfo>
#include <utility>

using namespace EditorTexts;

// The renderer is built from art_, which the class declares before it and which therefore already
// exists.
PreviewController::PreviewController(EditorState& state, std::function<QDate()> today,
                                     QObject* parent)
    : QObject(parent), state_(state), today_(std::move(today)), renderer_(art_) {}

PreviewController::~PreviewController() {
    // The widget holds pointers to scene_ and renderer_, which end with this object, so they are
    // taken back if the widget lives longer.
    if (widget_ != nullptr)
        widget_->setScene(nullptr, nullptr);
}

void PreviewController::attach(PreviewWidget* widget) {
    widget_ = widget;
    widget_->setScene(&scene_, &renderer_);
    connect(widget_, &PreviewWidget::areaDropped, this, &PreviewController::areaDropped);
    connect(widget_, &PreviewWidget::areaPressed, this, &PreviewController::areaPressed);
    connect(widget_, &PreviewWidget::dragStatus, this, &PreviewController::dragStatus);
    // A widget destroyed first clears the pointer, so neither refresh nor the destructor touches
    // it afterwards.
    connect(widget_, &QObject::destroyed, this, [this] { widget_ = nullptr; });
}

void PreviewController::DrawPreview() {
    if (state_.formLoading())
        return;
    const CGlanceway& skin = state_.skin();
    using SkinInputs::stripBox;
    // Order: toolbar, second toolbar, page select, POOM. The skin's names serve only while no
    // source is set; otherwise the boxes' texts replace all four.
    std::array<QString, 4> strips{stripBox(skin.ImagesToolbar()), stripBox(skin.ImagesSecondBar()),
                                  stripBox(skin.ImagesPageSelect()), stripBox(skin.ImagesPOOM())};
    if (sources_.stripBoxes)
        strips = sources_.stripBoxes();
    const PreviewInputs in{skin,
                           strips[0],
                           strips[1],
                           strips[2],
                           strips[3],
                           state_.workingDirectory(),
                           miCurrentView_,
                           showBorders_,
                           today_ ? today_() : QDate::currentDate(),
                           sampleLocale(locale_),
                           sample_};
    const PreviewTools tools{art_, painter_, strips_, &days_};
    ::DrawPreview(in, scene_, tools);
    // The cache reads each version of a strip file once.
    for (const SkinImageReader::Unreadable& strip : strips_.takeUnreadable())
        noteUnreadable(strip, kPreviewShowsBuiltinStrip);
    // Follows the rebuild, so that the highlight colour is on the border before the widget paints.
    // The redrawn signal comes later still, because its listeners read the finished scene.
    applyHighlight();
    refresh();
    emit redrawn();
    tellUnreadable();
}

namespace {

BackgroundSources backgroundSourcesOf(const PreviewSources& s, const QString& workingDirectory) {
    BackgroundSources b;
    if (s.ownBackgrounds)
        b.ownBoxes = s.ownBackgrounds();
    if (s.sharedEntries)
        b.shared = s.sharedEntries();
    // -1 stands for no selection, also when no source is set.
    b.selected = s.sharedSelected ? s.sharedSelected() : -1;
    b.workingDirectory = workingDirectory;
    return b;
}

} // namespace

void PreviewController::ShowView(View v) {
    BackgroundSources b = backgroundSourcesOf(sources_, state_.workingDirectory());
    // chooseViewBackground may change b.selected. If it goes from 0 to 2, say, the shared list is
    // told to select 2; if it stays, the list is left alone.
    const int before = b.selected;
    applyBackground(chooseViewBackground(b, v));
    miCurrentView_ = v;
    if (b.selected != before && sources_.selectShared)
        sources_.selectShared(b.selected);
    DrawPreview();
}

void PreviewController::ShowCurrentView() {
    BackgroundSources b = backgroundSourcesOf(sources_, state_.workingDirectory());
    // The choice may pick another entry; the list keeps its own.
    applyBackground(chooseViewBackground(b, miCurrentView_));
    DrawPreview();
}

void PreviewController::ShowSharedBackground() {
    const BackgroundSources b = backgroundSourcesOf(sources_, state_.workingDirectory());
    // Without a selection the present background stays and nothing is redrawn.
    if (b.selected < 0)
        return;
    applyBackground(chooseSharedBackground(b));
    DrawPreview();
}

void PreviewController::applyBackground(const BackgroundChange& change) {
    // The leading :: reaches the free function; without it the name would mean this method.
    const SkinImageReader::Fault fault =
        ::applyBackground(change, scene_.background, &backgrounds_);
    if (fault == SkinImageReader::Fault::None)
        return;
    // The picture is read again at every view switch; a file is told again
    // only when it has changed.
    const QFileInfo info(change.path);
    // Path, size and time of change form the key, so a file saved again with another size or time
    // is told anew. Nothing here removes keys: a version once told stays told as long as the
    // controller lives.
    const QString version = change.path + QLatin1Char('\n') + QString::number(info.size()) +
                            QLatin1Char('\n') +
                            QString::number(info.lastModified().toMSecsSinceEpoch());
    if (toldBackgrounds_.contains(version))
        return;
    toldBackgrounds_.insert(version);
    noteUnreadable({change.path, fault}, kPreviewShowsWhite);
}

void PreviewController::noteUnreadable(const SkinImageReader::Unreadable& picture,
                                       const QString& standIn) {
    // The status line is narrow: it names the file, not its folder.
    const SkinImageReader::Unreadable named{QFileInfo(picture.path).fileName(), picture.fault};
    // standIn needs a %1, which takes the description of the fault.
    untold_.append(standIn.arg(SkinImageReader::describe(named)));
}

void PreviewController::tellUnreadable() {
    if (untold_.isEmpty())
        return;
    // The list is emptied before the signal goes out, so a slot that causes another redraw does
    // not get the same notices again.
    emit picturesUnreadable(std::exchange(untold_, {}));
}

void PreviewController::clearPicture() {
    // Only the background goes; borders and strips stay, and the next view shown sets a background
    // again.
    scene_.background = QImage();
    refresh();
}

void PreviewController::setShowBorders(bool on) {
    showBorders_ = on;
    DrawPreview();
}

void PreviewController::setSampleContent(SampleChoice choice, SampleLocaleId locale) {
    sample_ = choice;
    locale_ = locale;
    DrawPreview();
}

void PreviewController::highlightArea(Area area) {
    // At most one area is highlighted, so the one before gets its normal colour back first.
    if (highlighted_ && *highlighted_ != area)
        scene_.shpBorder[*highlighted_].color =
            PreviewGeometry::toQColor(state_.skin().ColorNormal());
    highlighted_ = area;
    scene_.bringBorderToFront(area);
    applyHighlight();
    refresh();
}

void PreviewController::unhighlightArea(Area area) {
    // Focus may reach the next control before the last one reports its loss. After
    // highlightArea(B), unhighlightArea(A) recolours A but leaves B highlighted.
    if (highlighted_ == area)
        highlighted_.reset();
    scene_.shpBorder[area].color = PreviewGeometry::toQColor(state_.skin().ColorNormal());
    refresh();
}

void PreviewController::applyHighlight() {
    if (highlighted_)
        scene_.shpBorder[*highlighted_].color =
            PreviewGeometry::toQColor(state_.skin().ColorHigh());
}

void PreviewController::refresh() {
    // Without a widget, before attach or after its destruction, the scene is still kept up to
    // date.
    if (widget_ != nullptr)
        widget_->refresh();
}
