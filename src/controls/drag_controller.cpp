/*
 * Turns pointer positions within a pressed handle into a corner for its area, through press, moves
 * and release.
 */
#include "controls/drag_controller.h"

#include "preview/preview_scene.h"

#include <algorithm>

void DragController::press(Area area, QPoint handleTopLeft, QPoint grab) {
    mbMouseDown = true;
    mbDragging = false;
    mlGrabX = grab.x();
    mlGrabY = grab.y();
    area_ = area;
    handleTopLeft_ = handleTopLeft;
    // A release right after the threshold is passed, with no later move, drops the area where it
    // was.
    corner_ = handleTopLeft;
}

std::optional<QPoint> DragController::move(QPoint pos) {
    if (!mbMouseDown)
        return std::nullopt;
    if (!mbDragging) {
        // A hand that shakes while clicking does not move the area.
        if (std::abs(pos.x() - mlGrabX) > kThreshold || std::abs(pos.y() - mlGrabY) > kThreshold)
            mbDragging = true;
        return std::nullopt;
    }
    // A handle at 40, grabbed at 5, with the pointer now at 12, gives 47.
    const int x = handleTopLeft_.x() + (pos.x() - mlGrabX);
    const int y = handleTopLeft_.y() + (pos.y() - mlGrabY);
    corner_ =
        QPoint(std::clamp(x, 0, PreviewScene::kWidth), std::clamp(y, 0, PreviewScene::kHeight));
    return corner_;
}

std::optional<DragController::Drop> DragController::release() {
    std::optional<Drop> drop;
    if (mbDragging)
        drop = Drop{area_, corner_};
    mbMouseDown = false;
    mbDragging = false;
    return drop;
}
