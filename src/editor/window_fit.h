#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes when what it holds asks for another size: as large as
// it wants, never smaller than its least, never larger than the room the
// screen gives it (its decorations included), and moved back onto that room
// where it would stick out.
struct WindowFit {
    QRect frame; // the window on the screen, decorations included
    QSize inner; // the window without its decorations
    QSize least; // the window's own minimum size
    QRect room;  // the screen's available geometry
};

struct WindowPlace {
    QPoint frameTopLeft; // as QWidget::move takes it
    QSize size;          // as QWidget::resize takes it
};

// The window's minimum size, held to what the room can show.
QSize leastThatFits(const WindowFit& fit);

// The window's new place and size for `wanted`.
WindowPlace fittedPlace(const WindowFit& fit, QSize wanted);
