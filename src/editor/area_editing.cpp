#include "editor/area_editing.h"

#include "controls/drag_drop.h"
#include "controls/uc_rect.h"
#include "document/area_members.h"
#include "document/skin_members.h"
#include "editor/area_highlighter.h"
#include "editor/editor_state.h"
#include "editor/preview_controller.h"

AreaEditing::AreaEditing(EditorState& state, PreviewController& preview, EditorByName editors,
                         QObject* parent)
    : QObject(parent), state_(state), preview_(preview), editors_(std::move(editors)),
      highlighter_(new AreaHighlighter(preview, this)) {
    connect(&preview_, &PreviewController::areaDropped, this, &AreaEditing::areaDropped);
    // An area taken on the preview stands out, and the arrow keys move it.
    connect(&preview_, &PreviewController::areaPressed, &preview_,
            &PreviewController::highlightArea);
}

void AreaEditing::watchEditor(ucRect* editor, Area area) {
    highlighter_->watch(editor, area);
    // The editor has written into its rectangle already.
    connect(editor, &ucRect::Change, this, [this, area] {
        state_.SetDataChanged(true);
        preview_.highlightArea(area);
    });
}

void AreaEditing::watch(QWidget* control, Area area) {
    highlighter_->watch(control, area);
}

void AreaEditing::areaDropped(Area area, QPoint corner) {
    ucRect* editor = editors_(areaMember(area, state_.skin().DividedToolbar()).control);
    if (editor == nullptr)
        return;
    CRect& r = editor->Rect();
    // A drag that ends where it began changes nothing.
    if (QPoint(r.Left, r.Top) == corner) {
        preview_.DrawPreview();
        return;
    }
    DragDrop::applyDrop(r, corner);
    editor->RefreshData();
    state_.SetDataChanged(true);
}
