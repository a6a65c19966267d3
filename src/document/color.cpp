#include "document/color.h"

#include <algorithm>

namespace {
// Skin files may carry any component; the packed form holds each to a byte.
std::int32_t clampComponent(std::int16_t c) {
    return std::clamp<std::int32_t>(c, 0, 255);
}
} // namespace

std::int32_t CColor::GetColorLong() const {
    return clampComponent(R) + 256 * clampComponent(G) + 65536 * clampComponent(b);
}
