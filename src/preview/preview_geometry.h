#pragma once

#include "document/color.h"
#include "document/rect.h"

#include <algorithm>
#include <cstdint>
#include <QColor>

// Small helpers the redraw's steps share.
namespace PreviewGeometry {

// Skin rectangles are unchecked 32-bit numbers.  Anything this far off the
// 240 x 269 surface looks the same, and holding coordinates here keeps the
// layout's sums from overflowing.
constexpr std::int32_t kCoordLimit = 1000000;

inline int coord(std::int32_t v) {
    return std::clamp(v, -kCoordLimit, kCoordLimit);
}

struct Edges {
    int L;
    int T;
    int R;
    int B;
};

inline Edges edges(const CRect& r) {
    return {coord(r.Left), coord(r.Top), coord(r.Right), coord(r.Bottom)};
}

inline QColor toQColor(const CColor& c) {
    const std::int32_t v = c.GetColorLong();
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

} // namespace PreviewGeometry
