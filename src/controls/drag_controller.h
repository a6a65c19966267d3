#pragma once

#include "document/areas.h"

#include <optional>
#include <QPoint>

// The press / drag / release of an area's handle on the preview, without the
// widget: a press arms it, a move of more than two pixels from the grab
// point in either direction starts the drag (that move itself moves
// nothing), later moves carry the border's corner along at the offset it was
// grabbed at, and the release drops it.  Only the corner is held to the
// surface; the area keeps its size.
class DragController {
public:
    static constexpr int kThreshold = 2;

    struct Drop {
        Area area;
        QPoint corner;
    };

    // A button went down on the handle of `area`, whose top-left corner is
    // handleTopLeft; grab is the pointer's position within the handle.
    void press(Area area, QPoint handleTopLeft, QPoint grab);

    // The pointer is at pos within the pressed handle (the handle itself stays
    // where the drag began).  Gives the border's new corner while dragging.
    std::optional<QPoint> move(QPoint pos);

    // The button came up.  Gives the area and its corner when a drag ends;
    // a press without a drag changes nothing.
    std::optional<Drop> release();

    bool mouseDown() const { return mbMouseDown; }
    bool dragging() const { return mbDragging; }
    // The area last pressed.
    Area area() const { return area_; }
    QPoint handleTopLeft() const { return handleTopLeft_; }

private:
    bool mbMouseDown = false;
    bool mbDragging = false;
    int mlGrabX = 0;
    int mlGrabY = 0;
    Area area_ = Area::Toolbar;
    QPoint handleTopLeft_;
    QPoint corner_;
};
