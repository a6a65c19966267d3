#pragma once

#include "document/rect.h"

#include <cstdint>

// The rules by which the rectangle editor moves the edges of a CRect: one
// step from the spin buttons, or a typed value.

enum class RectEdge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// Which edges an edit moved, one bit per RectEdge.
struct MovedEdges {
    unsigned bits = 0;
    bool has(RectEdge e) const { return bits & (1u << unsigned(e)); }
    void add(RectEdge e) { bits |= 1u << unsigned(e); }
    bool none() const { return bits == 0; }
};

// Spin steps stay within 0 and 300.
inline constexpr std::int32_t kSpinMinimum = 0;
inline constexpr std::int32_t kSpinMaximum = 300;

// One step up or down.  With autoSize, moving the left (top) edge carries the
// right (bottom) edge with it, so the size stays.
MovedEdges spinEdge(CRect& rect, RectEdge edge, bool up, bool autoSize);

enum class CommitRefusal {
    None,
    LeftAboveRight,
    TopAboveBottom,
    RightBelowLeft,
    BottomBelowTop,
    OutOfRange, // the edge (or the one carried with it) would not fit 32 bits
};

struct CommitResult {
    CommitRefusal refusal = CommitRefusal::None;
    MovedEdges moved;
};

// A typed value for one edge.  The checks compare the value as typed; the
// edge stores it rounded to the nearest whole number, halves to even.  Typed
// values are not held to the spin range.
CommitResult commitEdge(CRect& rect, RectEdge edge, double value, bool autoSize);

std::int32_t& edgeOf(CRect& rect, RectEdge edge);
