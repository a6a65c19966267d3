#include "editor/window_fit.h"

#include <algorithm>

namespace {

// What the decorations add to the window, both sides together.
QSize decorations(const WindowFit& fit) {
    return (fit.frame.size() - fit.inner).expandedTo(QSize(0, 0));
}

// The place along one axis of a span `length` long, starting at `at`, in a
// room from `low` to `high` (past its end): moved back from the far end, but
// never past the near one.
int onRoom(int at, int length, int low, int high) {
    return std::max(low, std::min(at, high - length));
}

} // namespace

QSize leastThatFits(const WindowFit& fit) {
    return fit.least.boundedTo(fit.room.size() - decorations(fit)).expandedTo(QSize(1, 1));
}

WindowPlace fittedPlace(const WindowFit& fit, QSize wanted) {
    const QSize extra = decorations(fit);
    const QSize size = wanted.expandedTo(leastThatFits(fit))
                           .boundedTo(fit.room.size() - extra)
                           .expandedTo(QSize(1, 1));
    const QSize outer = size + extra;
    const QPoint at(onRoom(fit.frame.left(), outer.width(), fit.room.left(),
                           fit.room.left() + fit.room.width()),
                    onRoom(fit.frame.top(), outer.height(), fit.room.top(),
                           fit.room.top() + fit.room.height()));
    return {at, size};
}
