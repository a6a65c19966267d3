/*
 * Scrolls the preview's scroll area on two occasions: while the mouse moves over the widget with a
 * button down, and after each redraw, to the highlighted area if there is one. It holds references
 * only, so the controller, widget and scroll area must outlive its use of them.
 */
#include "editor/preview_scrolling.h"

#include "controls/preview_widget.h"
#include "editor/preview_controller.h"

#include <algorithm>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Room kept between what is shown and the scroll area's edge.
constexpr int kMargin = 8;

} // namespace

PreviewScrolling::PreviewScrolling(PreviewController& preview, PreviewWidget& widget,
                                   QScrollArea& scroll, QObject* parent)
    : QObject(parent), preview_(preview), widget_(widget), scroll_(scroll) {
    widget_.installEventFilter(this);
    connect(&preview_, &PreviewController::redrawn, this, &PreviewScrolling::showHighlightedArea);
}

bool PreviewScrolling::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<const QMouseEvent*>(event);
        // Moving without a button held must not scroll.
        if (move->buttons() != Qt::NoButton) {
            const QPoint at = move->position().toPoint();
            // The position is in the widget's coordinates and is passed on unchanged, so the
            // widget must be the scroll area's content.
            scroll_.ensureVisible(at.x(), at.y(), kMargin, kMargin);
        }
    }
    // The event is only watched; the widget still gets it and carries out the drag.
    return false;
}

void PreviewScrolling::showHighlightedArea() {
    const std::optional<Area> area = preview_.highlightedArea();
    if (!area)
        return;
    const SceneBox& b = preview_.scene().shpBorder[*area].box;
    // An area of zero width or height counts as one unit, so there is still a place to scroll to.
    const QRect r =
        widget_.fromSurface(QRect(b.left, b.top, std::max(b.width, 1), std::max(b.height, 1)));
    // From its top-left corner (where it is taken) as much as the view holds.
    const QSize view = scroll_.viewport()->size();
    // ensureVisible takes a point and a margin around it. With a view 300 wide, an area 100 wide
    // gives 50: the point is its middle and the margin 58, the whole area plus 8 on each side. An
    // area 600 wide gives 142, which shows from 8 before its left edge to 292 after it, just the
    // view's width.
    const int halfWidth = std::max(0, std::min(r.width(), view.width() - 2 * kMargin) / 2);
    const int halfHeight = std::max(0, std::min(r.height(), view.height() - 2 * kMargin) / 2);
    scroll_.ensureVisible(r.left() + halfWidth, r.top() + halfHeight, halfWidth + kMargin,
                          halfHeight + kMargin);
}
