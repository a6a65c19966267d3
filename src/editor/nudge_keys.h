#pragma once

#include "document/areas.h"

#include <functional>
#include <optional>
#include <QObject>

class CRect;
class EditorState;
class PreviewController;
class QKeyEvent;
class UndoHistory;
class ucRect;

// How a key moves or sizes an area: the arrows move it a pixel (ten with
// Shift) keeping its size; with Alt or Ctrl they move its right or bottom
// edge instead.  Only the top-left corner is held to the surface, as a drag
// holds it; an edge never passes its partner.
struct Nudge {
    int dx = 0;
    int dy = 0;
    bool resize = false;
};

// What an arrow key does on the preview; nothing for other keys.
std::optional<Nudge> previewNudge(const QKeyEvent& key);
// What an arrow key does in a rectangle editor's box, where plain arrows
// stay the box's own: Alt moves, Ctrl sizes.
std::optional<Nudge> editorNudge(const QKeyEvent& key);
// The rectangle after the nudge.
CRect nudged(const CRect& r, const Nudge& n);

// Moves areas from the keyboard: on the preview the area last taken (or
// highlighted), in a rectangle editor that editor's area.  A run of key
// presses on one area is one undo step.
class NudgeKeys : public QObject {
    Q_OBJECT

public:
    using EditorByName = std::function<ucRect*(const QString&)>;

    NudgeKeys(EditorState& state, PreviewController& preview, UndoHistory& history,
              EditorByName editors, QWidget* previewWidget, QObject* parent = nullptr);

    // The keys of this editor's boxes nudge its area.
    void watchEditor(ucRect* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool apply(ucRect* editor, Area area, const Nudge& n);

    EditorState& state_;
    PreviewController& preview_;
    UndoHistory& history_;
    EditorByName editors_;
    QWidget* previewWidget_;
};
