#pragma once

#include "preview/paint_effects.h"
#include "preview/strip_mask.h"

#include <QImage>

// Paints cells of one strip onto the preview's layer, leaving out the strip's
// transparent colour.  Cell k of a strip with w-pixel cells starts at x = k w.
class CellPainter {
public:
    CellPainter(const PaintEffects& painter, QImage& dest, const QImage& strip, int cellWidth,
                int cellHeight)
        : painter_(painter), dest_(dest), strip_(strip), w_(cellWidth), h_(cellHeight),
          mask_(StripMask::of(strip, cellWidth, cellHeight)) {}

    int cellWidth() const { return w_; }
    int cellHeight() const { return h_; }

    // A cell with no area paints nothing.
    void paint(int cell, int x, int y) const {
        if (w_ <= 0 || h_ <= 0 || cell < 0)
            return;
        painter_.PaintTransparentDC(dest_, x, y, w_, h_, strip_, cell * w_, 0, mask_);
    }

private:
    const PaintEffects& painter_;
    QImage& dest_;
    const QImage& strip_;
    int w_;
    int h_;
    PaintEffects::ColorRef mask_;
};
