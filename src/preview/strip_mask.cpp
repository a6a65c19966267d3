/*
 * Chooses a strip's transparent colour from the top-left pixels of a two-by-two block of cells.
 */
#include "preview/strip_mask.h"

#include <array>

PaintEffects::ColorRef StripMask::of(const QImage& strip, int cellWidth, int cellHeight) {
    const std::array<QPoint, 4> probes{QPoint(0, 0), QPoint(cellWidth, 0), QPoint(0, cellHeight),
                                       QPoint(cellWidth, cellHeight)};
    // Corners outside the strip are skipped, and the mask ignores alpha.
    for (const QPoint& p : probes)
        if (strip.valid(p) && (strip.pixel(p) & 0xFFFFFF) == kSecondTransparent)
            return kSecondTransparent;
    return kTransparent;
}
