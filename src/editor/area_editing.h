#pragma once

#include "document/areas.h"

#include <functional>
#include <QObject>
#include <QPoint>

class AreaHighlighter;
class EditorState;
class PreviewController;
class QWidget;
class ucRect;

// The window's side of editing areas: every rectangle editor's change marks
// the skin changed and highlights its area; a control that edits an area
// highlights it while it has the focus; an area dropped on the preview moves
// its rectangle through the editor bound to it.
class AreaEditing : public QObject {
    Q_OBJECT

public:
    using EditorByName = std::function<ucRect*(const QString&)>;

    AreaEditing(EditorState& state, PreviewController& preview, EditorByName editors,
                QObject* parent = nullptr);

    // The editor of `area`: its change marks the skin changed and highlights
    // the area, as focus on it does.  Each editor is watched once its panel
    // has been built.
    void watchEditor(ucRect* editor, Area area);
    // Focus on `control` (a caption's list or colour box) highlights `area`.
    void watch(QWidget* control, Area area);

    // The area's top-left corner goes to `corner`; its size stays.
    void areaDropped(Area area, QPoint corner);

private:
    EditorState& state_;
    PreviewController& preview_;
    EditorByName editors_;
    AreaHighlighter* highlighter_;
};
