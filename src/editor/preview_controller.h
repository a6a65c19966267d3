#pragma once

#include "document/areas.h"
#include "document/views.h"
#include "preview/builtin_art.h"
#include "preview/paint_effects.h"
#include "preview/picture_cache.h"
#include "preview/preview_scene.h"
#include "preview/sample_choice.h"
#include "preview/sample_days.h"
#include "preview/sample_locales.h"
#include "preview/scene_renderer.h"
#include "preview/view_switch.h"

#include <array>
#include <functional>
#include <optional>
#include <QDate>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QStringList>

class EditorState;
class PreviewWidget;

// What the preview reads from the window's controls besides the document:
// the texts of the four strip boxes and of the five own background boxes, and
// the shared background list with its selection.
struct PreviewSources {
    // Toolbar, second toolbar, page select, POOM.
    std::function<std::array<QString, 4>()> stripBoxes;
    // Agenda, Email, Tasks, Launcher, My Glance.
    std::function<std::array<QString, 5>()> ownBackgrounds;
    std::function<QStringList()> sharedEntries;
    std::function<int()> sharedSelected;
    // Selects an entry of the shared list as the view switch chose it.
    std::function<void(int)> selectShared;
};

// The live preview of the device: owns the scene and what paints it, builds
// the redraw's inputs from the document and the window's controls, switches
// views, highlights the area being edited and reports drags.  It never
// writes into the document.
class PreviewController : public QObject {
    Q_OBJECT

public:
    PreviewController(EditorState& state, std::function<QDate()> today, QObject* parent = nullptr);
    ~PreviewController() override;

    void attach(PreviewWidget* widget);
    void setSources(PreviewSources sources) { sources_ = std::move(sources); }

    // Rebuilds the whole preview from the document; draws nothing while the
    // window fills its controls.
    void DrawPreview();

    // The view shown.
    View miCurrentView() const { return miCurrentView_; }
    // Shows view v with its own background, or the shared one standing for
    // it, and redraws.
    void ShowView(View v);
    // Shows the view shown with the background the device gives it (its own
    // picture, else the shared one standing for it, else the selected one,
    // else white) and redraws; the shared list's selection stays as it is.
    // After a skin is loaded or the shared list changes.
    void ShowCurrentView();
    // Shows the selected shared background and redraws.
    void ShowSharedBackground();
    // Takes the background picture away; the white surface shows.
    void clearPicture();

    bool showBorders() const { return showBorders_; }
    // Shows or hides the area borders and their handles, and redraws.
    void setShowBorders(bool on);

    // What the main area's lists hold and the language of the dates; redraws.
    void setSampleContent(SampleChoice choice, SampleLocaleId locale);
    SampleChoice sampleChoice() const { return sample_; }
    SampleLocaleId sampleLocaleId() const { return locale_; }

    // The area whose control has the focus: its border takes the skin's
    // high-priority colour and comes to the front, also after redraws.
    void highlightArea(Area area);
    // The control lost the focus: the border takes the normal text colour.
    void unhighlightArea(Area area);
    std::optional<Area> highlightedArea() const { return highlighted_; }

    const PreviewScene& scene() const { return scene_; }
    // The device's own strips, which stand in for a skin's missing ones.
    const BuiltinArt& art() const { return art_; }
    PreviewWidget* widget() const { return widget_; }

signals:
    // The user took area `area` on the preview (pressed on its handle).
    void areaPressed(Area area);
    // The user dropped area `area` with its top-left corner at `corner`.
    void areaDropped(Area area, QPoint corner);
    // The position of the area being dragged, for the status line.
    void dragStatus(const QString& text);
    // The preview was drawn again.
    void redrawn();
    // Pictures the preview could not read and what it shows instead, for the
    // status line; each version of a file is told once, not at every redraw.
    void picturesUnreadable(const QStringList& notices);

private:
    void applyHighlight();
    void refresh();
    void applyBackground(const BackgroundChange& change);
    void noteUnreadable(const SkinImageReader::Unreadable& picture, const QString& standIn);
    void tellUnreadable();

    EditorState& state_;
    std::function<QDate()> today_;
    PreviewSources sources_;
    BuiltinArt art_;
    PaintEffects painter_;
    PictureCache strips_;
    PictureCache backgrounds_;
    SampleDays days_;
    SceneRenderer renderer_;
    PreviewScene scene_;
    PreviewWidget* widget_ = nullptr;
    View miCurrentView_ = View::Agenda;
    bool showBorders_ = false;
    SampleChoice sample_;
    SampleLocaleId locale_ = SampleLocaleId::System;
    std::optional<Area> highlighted_;
    QSet<QString> toldBackgrounds_; // path, size and time of each told
    QStringList untold_;
};
