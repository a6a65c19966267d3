#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

// How well a text colour stands out from the pixels of an area of a picture.
//
// Every pixel of the area is given its contrast ratio with the text colour;
// the area's ratio is the one that a given share of its pixels reach, so that
// a few stars in a night sky do not make a dark area fail, and a bright band
// across part of it is not averaged away.  The row where the text reads worst
// is found the same way, row by row.

// The share of an area's pixels that must reach a ratio for the area to count
// as reaching it.
inline constexpr double kLegibleShare = 0.9;

// The luminance of every pixel of a picture, worked out once for all the texts
// measured on it.
class LuminanceMap {
public:
    explicit LuminanceMap(const QImage& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    const float* row(int y) const { return values_.data() + std::size_t(y) * std::size_t(width_); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

struct AreaContrast {
    // The area's pixels on the picture; 0 when it lies wholly off it.
    int pixels = 0;
    // The ratio that at least the share asked for of those pixels reach.
    double ratio = 0;
    // The row (y on the picture) whose own ratio, found the same way, is the
    // lowest; the topmost of equals.  -1 without pixels.
    int worstRow = -1;
    double worstRowRatio = 0;
};

// Measures `text` against the pixels of `area` (clipped to the picture).
AreaContrast measureArea(const LuminanceMap& map, QRect area, QRgb text,
                         double share = kLegibleShare);
