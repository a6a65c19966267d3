/*
 * Turns arrow keys into changes of a skin rectangle. An event filter on the preview and on the
 * editors' boxes translates the key to a Nudge, finds the rectangle editor and its area, and hands
 * both to apply(), which changes the rectangle, records the undo step and highlights the area.
 * Keys that lead to no nudge are passed on to the widget.
 */
#include "editor/nudge_keys.h"

#include "controls/drag_drop.h"
#include "controls/uc_rect.h"
#include "document/rect.h"
#include "document/skin_members.h"
#include "editor/editor_state.h"
#include "editor/panels/rect_editors.h"
#include "editor/preview_controller.h"
#include "editor/undo_history.h"
#include "preview/preview_scene.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

std::optional<QPoint> arrowStep(const QKeyEvent& key) {
    const int step = key.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Nudge> previewNudge(const QKeyEvent& key) {
    const std::optional<QPoint> step = arrowStep(key);
    if (!step)
        return std::nullopt;
    // Shift only sets the step, so it combines with either key: Ctrl+Shift+Down gives {0, 10,
    // true}.
    const bool resize = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return Nudge{step->x(), step->y(), resize};
}

// Ctrl is tested first, so Ctrl and Alt together size the area.
std::optional<Nudge> editorNudge(const QKeyEvent& key) {
    const std::optional<QPoint> step = arrowStep(key);
    if (!step)
        return std::nullopt;
    if (key.modifiers().testFlag(Qt::ControlModifier))
        return Nudge{step->x(), step->y(), true};
    if (key.modifiers().testFlag(Qt::AltModifier))
        return Nudge{step->x(), step->y(), false};
    return std::nullopt;
}

CRect nudged(const CRect& r, const Nudge& n) {
    CRect out = r;
    // The moved edge stops at its partner: with Left 50 and Right 52, Shift+Alt+Left on the
    // preview asks for 42 and gets 50, a width of zero.
    if (n.resize) {
        // 64-bit sums: a skin's edges are unchecked.
        out.Right = std::int32_t(std::max<qint64>(qint64(r.Right) + n.dx, r.Left));
        out.Bottom = std::int32_t(std::max<qint64>(qint64(r.Bottom) + n.dy, r.Top));
        return out;
    }
    // The corner may reach the far edge itself but not pass it; from Left 3, a step of -10 stops
    // at 0.
    const int left = std::clamp<qint64>(qint64(r.Left) + n.dx, 0, PreviewScene::kWidth);
    const int top = std::clamp<qint64>(qint64(r.Top) + n.dy, 0, PreviewScene::kHeight);
    DragDrop::applyDrop(out, QPoint(left, top));
    return out;
}

NudgeKeys::NudgeKeys(EditorState& state, PreviewController& preview, UndoHistory& history,
                     EditorByName editors, QWidget* previewWidget, QObject* parent)
    : QObject(parent), state_(state), preview_(preview), history_(history),
      editors_(std::move(editors)), previewWidget_(previewWidget) {
    previewWidget_->installEventFilter(this);
}

void NudgeKeys::watchEditor(ucRect* editor) {
    for (RectEdge e : {RectEdge::Left, RectEdge::Top, RectEdge::Right, RectEdge::Bottom})
        editor->box(e)->installEventFilter(this);
}

bool NudgeKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !state_.skinOpen())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (watched == previewWidget_) {
        const std::optional<Nudge> n = previewNudge(*key);
        const std::optional<Area> area = preview_.highlightedArea();
        if (!n || !area)
            return false;
        // The area's editor is looked up by the name of its control, which depends on whether the
        // skin's toolbar is divided. apply() copes with a null editor.
        ucRect* editor = editors_(areaMember(*area, state_.skin().DividedToolbar()).control);
        return apply(editor, *area, *n);
    }
    const std::optional<Nudge> n = editorNudge(*key);
    auto* box = qobject_cast<QWidget*>(watched);
    auto* editor = box ? qobject_cast<ucRect*>(box->parentWidget()) : nullptr;
    if (!n || editor == nullptr)
        return false;
    // A value typed but not committed counts first.
    editor->CommitPending();
    const SkinMember* member = areaMemberShownBy(editor->objectName());
    return member != nullptr && apply(editor, *member->area, *n);
}

bool NudgeKeys::apply(ucRect* editor, Area area, const Nudge& n) {
    if (editor == nullptr || !editor->isEnabled())
        return false;
    // A reference into the editor, so the assignment below changes its rectangle in place;
    // RefreshData() must follow for the boxes to show it.
    CRect& r = editor->Rect();
    const CRect moved = nudged(r, n);
    // At a limit nothing moves: no undo step is recorded and the skin is not marked as changed,
    // yet the area is highlighted and the key counts as used.
    if (!(moved == r)) {
        r = moved;
        editor->RefreshData();
        // The editor's name is part of the run's key, so nudging another area starts a new undo
        // step.
        history_.continueRun(QStringLiteral("nudge:") + editor->objectName());
        state_.SetDataChanged(true);
    }
    preview_.highlightArea(area);
    return true;
}
