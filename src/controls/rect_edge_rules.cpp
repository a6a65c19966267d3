#include "controls/rect_edge_rules.h"

#include "document/skin_numbers.h"

#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

bool fits(std::int64_t v) {
    return v >= kMin && v <= kMax;
}

// Left (top) edge up or down with the edge opposite it.
MovedEdges spinNear(std::int32_t& near, std::int32_t& far, RectEdge nearEdge, RectEdge farEdge,
                    bool up, bool autoSize) {
    MovedEdges moved;
    const int step = up ? 1 : -1;
    if (up ? near >= kSpinMaximum : near <= kSpinMinimum)
        return moved;
    if (autoSize) {
        // The far edge is not held to the spin range, only to 32 bits.
        if (!fits(std::int64_t(far) + step))
            return moved;
        near += step;
        far += step;
        moved.add(nearEdge);
        moved.add(farEdge);
    } else if (!up || near < far) {
        near += step;
        moved.add(nearEdge);
    }
    return moved;
}

// Right (bottom) edge up or down; it never passes the edge opposite it.
MovedEdges spinFar(std::int32_t near, std::int32_t& far, RectEdge farEdge, bool up) {
    MovedEdges moved;
    if (up ? far < kSpinMaximum : (near < far && far > kSpinMinimum)) {
        far += up ? 1 : -1;
        moved.add(farEdge);
    }
    return moved;
}

CommitResult commitNear(std::int32_t& near, std::int32_t& far, RectEdge nearEdge, RectEdge farEdge,
                        double value, std::int32_t rounded, bool autoSize, CommitRefusal refusal) {
    CommitResult r;
    if (autoSize) {
        const std::int64_t newFar = std::int64_t(far) + (std::int64_t(rounded) - near);
        if (!fits(newFar)) {
            r.refusal = CommitRefusal::OutOfRange;
            return r;
        }
        far = std::int32_t(newFar);
        near = rounded;
        r.moved.add(nearEdge);
        r.moved.add(farEdge);
    } else if (!edgesInOrder(value, far)) {
        r.refusal = refusal;
    } else {
        near = rounded;
        r.moved.add(nearEdge);
    }
    return r;
}

CommitResult commitFar(std::int32_t near, std::int32_t& far, RectEdge farEdge, double value,
                       std::int32_t rounded, CommitRefusal refusal) {
    CommitResult r;
    if (!edgesInOrder(near, value)) {
        r.refusal = refusal;
    } else {
        far = rounded;
        r.moved.add(farEdge);
    }
    return r;
}

} // namespace

std::int32_t& edgeOf(CRect& rect, RectEdge edge) {
    switch (edge) {
    case RectEdge::Left:
        return rect.Left;
    case RectEdge::Top:
        return rect.Top;
    case RectEdge::Right:
        return rect.Right;
    case RectEdge::Bottom:
        break;
    }
    return rect.Bottom;
}

MovedEdges spinEdge(CRect& rect, RectEdge edge, bool up, bool autoSize) {
    switch (edge) {
    case RectEdge::Left:
        return spinNear(rect.Left, rect.Right, RectEdge::Left, RectEdge::Right, up, autoSize);
    case RectEdge::Top:
        return spinNear(rect.Top, rect.Bottom, RectEdge::Top, RectEdge::Bottom, up, autoSize);
    case RectEdge::Right:
        return spinFar(rect.Left, rect.Right, RectEdge::Right, up);
    case RectEdge::Bottom:
        break;
    }
    return spinFar(rect.Top, rect.Bottom, RectEdge::Bottom, up);
}

CommitResult commitEdge(CRect& rect, RectEdge edge, double value, bool autoSize) {
    const auto rounded = SkinNumbers::roundToInt32(value);
    if (!rounded)
        return {CommitRefusal::OutOfRange, {}};
    switch (edge) {
    case RectEdge::Left:
        return commitNear(rect.Left, rect.Right, RectEdge::Left, RectEdge::Right, value, *rounded,
                          autoSize, CommitRefusal::LeftAboveRight);
    case RectEdge::Top:
        return commitNear(rect.Top, rect.Bottom, RectEdge::Top, RectEdge::Bottom, value, *rounded,
                          autoSize, CommitRefusal::TopAboveBottom);
    case RectEdge::Right:
        return commitFar(rect.Left, rect.Right, RectEdge::Right, value, *rounded,
                         CommitRefusal::RightBelowLeft);
    case RectEdge::Bottom:
        break;
    }
    return commitFar(rect.Top, rect.Bottom, RectEdge::Bottom, value, *rounded,
                     CommitRefusal::BottomBelowTop);
}
