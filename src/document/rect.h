#pragma once

#include "document/outcome.h"

#include <cstdint>
#include <QString>

// A rectangle in pixels of the device screen.  Its edges are stored as given;
// only the text form (StringVal) checks anything.
class CRect {
public:
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    CRect() = default;
    CRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
        : Left(l), Top(t), Right(r), Bottom(b) {}

    // "left,top,right,bottom", decimal, no blanks.
    QString StringVal() const;

    // Sets the four edges from "l,t,r,b".  Refuses, leaving the edges alone,
    // when there are fewer than four numbers, a part is not a number, left
    // exceeds right or top exceeds bottom (edgesInOrder, on the numbers as
    // written); the reason is the text to show.
    Outcome SetStringVal(const QString& sRect);

    friend bool operator==(const CRect&, const CRect&) = default;
};

// Whether a left (top) edge and a right (bottom) edge are in order; equal
// edges are allowed.  Wherever edges are typed, the numbers are compared as
// given, before they are rounded to whole pixels: 10.4 then 10.2 is refused
// although both would store 10.
bool edgesInOrder(double nearEdge, double farEdge);
