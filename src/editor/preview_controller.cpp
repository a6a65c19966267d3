#include "editor/preview_controller.h"

#include "controls/preview_widget.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "preview/draw_preview.h"
#include "preview/legibility_overlay.h"
#include "preview/preview_geometry.h"
#include "preview/skin_inputs.h"

#include <algorithm>
#include <QFileInfo>
#include <utility>

using namespace EditorTexts;

PreviewController::PreviewController(EditorState& state, std::function<QDate()> today,
                                     QObject* parent)
    : QObject(parent), state_(state), today_(std::move(today)), renderer_(art_) {}

PreviewController::~PreviewController() {
    if (widget_ != nullptr)
        widget_->setScene(nullptr, nullptr);
}

void PreviewController::attach(PreviewWidget* widget) {
    widget_ = widget;
    widget_->setScene(&scene_, &renderer_);
    connect(widget_, &PreviewWidget::areaDropped, this, &PreviewController::areaDropped);
    connect(widget_, &PreviewWidget::areaPressed, this, &PreviewController::areaPressed);
    connect(widget_, &PreviewWidget::dragStatus, this, &PreviewController::dragStatus);
    connect(widget_, &QObject::destroyed, this, [this] { widget_ = nullptr; });
}

PreviewInputs PreviewController::inputs() const {
    const CGlanceway& skin = state_.skin();
    using SkinInputs::stripBox;
    std::array<QString, 4> strips{stripBox(skin.ImagesToolbar()), stripBox(skin.ImagesSecondBar()),
                                  stripBox(skin.ImagesPageSelect()), stripBox(skin.ImagesPOOM())};
    if (sources_.stripBoxes)
        strips = sources_.stripBoxes();
    return PreviewInputs{skin,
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
}

void PreviewController::DrawPreview() {
    if (state_.formLoading())
        return;
    const PreviewTools tools{art_, painter_, strips_, &days_};
    ::DrawPreview(inputs(), scene_, tools);
    forgetMeasures();
    // The cache reads each version of a strip file once.
    for (const SkinImageReader::Unreadable& strip : strips_.takeUnreadable())
        noteUnreadable(strip, kPreviewShowsBuiltinStrip);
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
    b.selected = s.sharedSelected ? s.sharedSelected() : -1;
    b.workingDirectory = workingDirectory;
    return b;
}

} // namespace

void PreviewController::ShowView(View v) {
    BackgroundSources b = backgroundSourcesOf(sources_, state_.workingDirectory());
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
    if (b.selected < 0)
        return;
    applyBackground(chooseSharedBackground(b));
    DrawPreview();
}

void PreviewController::applyBackground(const BackgroundChange& change) {
    const SkinImageReader::Fault fault =
        ::applyBackground(change, scene_.background, &backgrounds_);
    if (fault == SkinImageReader::Fault::None)
        return;
    // The picture is read again at every view switch; a file is told again
    // only when it has changed.
    const QFileInfo info(change.path);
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
    untold_.append(standIn.arg(SkinImageReader::describe(named)));
}

void PreviewController::tellUnreadable() {
    if (untold_.isEmpty())
        return;
    emit picturesUnreadable(std::exchange(untold_, {}));
}

void PreviewController::clearPicture() {
    scene_.background = QImage();
    forgetMeasures();
    refresh();
}

void PreviewController::setShowLegibility(bool on) {
    showLegibility_ = on;
    if (widget_ == nullptr)
        return;
    if (on)
        widget_->setOverlay([this](QImage& frame) {
            drawLegibility(frame, legibility(), thresholds_, SceneRenderer::kSurfaceTop);
        });
    else
        widget_->setOverlay({});
}

void PreviewController::forgetMeasures() {
    legibility_.reset();
    areaPixels_.clear();
    backdrop_.reset();
}

const LuminanceMap& PreviewController::backdrop() {
    if (backdrop_ == nullptr)
        backdrop_ = std::make_unique<LuminanceMap>(renderScreen(scene_));
    return *backdrop_;
}

const std::vector<LegibilityReading>& PreviewController::legibility() {
    if (!legibility_)
        legibility_ = measureLegibility(inputs(), scene_, backdrop(), thresholds_);
    return *legibility_;
}

std::optional<AreaContrast> PreviewController::contrastOn(Area a, const QColor& c) {
    const QRect box = legibleBox(state_.skin(), a);
    if (box.isEmpty())
        return std::nullopt;
    auto it = std::find_if(areaPixels_.begin(), areaPixels_.end(),
                           [&box](const auto& held) { return held.first == box; });
    if (it == areaPixels_.end())
        it = areaPixels_.emplace(areaPixels_.end(), box,
                                 std::make_unique<AreaPixels>(backdrop(), box));
    return it->second->measure(c.rgb());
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
    if (highlighted_ && *highlighted_ != area)
        scene_.shpBorder[*highlighted_].color =
            PreviewGeometry::toQColor(state_.skin().ColorNormal());
    highlighted_ = area;
    scene_.bringBorderToFront(area);
    applyHighlight();
    refresh();
}

void PreviewController::unhighlightArea(Area area) {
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
    if (widget_ != nullptr)
        widget_->refresh();
}
