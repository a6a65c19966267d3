/*
 * Works out the help window's frame from the rectangles passed in alone, without asking the
 * screen.
 */
#include "platform/help_window_place.h"

#include <algorithm>

QRect helpWindowPlace(const QRect& owner, QSize wanted, const QRect& room) {
    // Bounding first keeps the clamp below valid: its upper limit cannot fall under room.top().
    const QSize size = wanted.boundedTo(room.size());
    const int roomRight = room.left() + room.width();
    int left = roomRight - size.width();
    if (owner.left() + owner.width() + size.width() <= roomRight)
        left = owner.left() + owner.width();
    else if (owner.left() - size.width() >= room.left())
        left = owner.left() - size.width();
    const int top = std::clamp(owner.top(), room.top(), room.top() + room.height() - size.height());
    return QRect(QPoint(left, top), size);
}
