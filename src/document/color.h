#pragma once

#include <cstdint>

// An RGB colour.  Components come from skin files unchecked, so they may lie
// outside 0 to 255; the blue member is spelled in lower case.
class CColor {
public:
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t b = 0;

    CColor() = default;
    CColor(std::int16_t r, std::int16_t g, std::int16_t blue) : R(r), G(g), b(blue) {}

    // R + 256 G + 65536 b, each component held to 0..255.
    std::int32_t GetColorLong() const;

    friend bool operator==(const CColor&, const CColor&) = default;
};

// The four text colours of the main data area of one view (or of all views).
class CColorEx {
public:
    CColor Normal{0, 0, 0};
    CColor High{255, 0, 0};
    CColor Header{0, 0, 0};
    CColor Low{0, 0, 192};
    // The set was given explicitly and is written as a full set.
    bool HasBeenDefined = false;

    friend bool operator==(const CColorEx&, const CColorEx&) = default;
};
