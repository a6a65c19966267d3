#pragma once

#include <cstdint>
#include <memory>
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

// The luminance of every pixel of a picture (plus the 0.05 of the ratio's
// formula), worked out once for all the texts measured on it.
class LuminanceMap {
public:
    LuminanceMap() = default;
    explicit LuminanceMap(const QImage& picture) { assign(picture); }

    // The luminance of another picture, in the room of the last one where it
    // has the same size.
    void assign(const QImage& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    const float* row(int y) const { return values_.get() + std::size_t(y) * std::size_t(width_); }

private:
    friend class AreaPixels;

    int width_ = 0;
    int height_ = 0;
    // Written whole, so not cleared first.
    std::unique_ptr<float[]> values_;
    // What AreaPixels counts an area in, one entry a luminance level, made
    // once for all the areas of the picture and all zero between them.
    mutable std::vector<std::uint32_t> levelCounts_;
    mutable std::vector<float> levelLights_;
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

// The pixels of an area (clipped to the picture), counted once by luminance so
// that any number of text colours are measured on them cheaply.  Luminances
// are told apart to 1/65535; each count keeps the luminance of a pixel of its
// own, so an area of pixels of a few luminances is measured exactly, any
// other within 0.05 %.  Rows are measured exactly.
class AreaPixels {
public:
    AreaPixels(const LuminanceMap& map, QRect area);

    // The area's ratio, and its worst row unless `withWorstRow` is false
    // (worstRow is then -1).
    AreaContrast measure(QRgb text, double share = kLegibleShare, bool withWorstRow = true) const;

private:
    struct Level {
        float light;         // of a pixel of this level
        std::uint32_t count; // pixels of the level
    };

    const LuminanceMap& map_;
    QRect box_;
    // The levels the area's pixels take, darkest first.
    std::vector<Level> levels_;
};

// Measures `text` against the pixels of `area` (clipped to the picture).
AreaContrast measureArea(const LuminanceMap& map, QRect area, QRgb text,
                         double share = kLegibleShare);
