#pragma once

#include <QImage>
#include <cstdint>

// Painting of image blocks with one colour left out (transparent), in an
// embossed "disabled" look, or plainly, on QImage pixels.
//
// Colours are colour values as the toolkit passes them: a plain RGB value
// (red in the low byte, then green, then blue) or a reference to a system
// colour (high bit set, the low byte the system colour's number).  Every colour
// is translated to plain RGB before it is compared or drawn.
//
// The preview paints every strip cell and icon with PaintTransparentDC.
class PaintEffects {
public:
    using ColorRef = std::uint32_t;

    // Paints Width x Height pixels of hdcSrc from (xSrc, ySrc) onto hdcDest at
    // (xDest, yDest), leaving out every source pixel of the mask colour.
    // Nothing outside the destination block changes.
    void PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                            const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask) const;

    // The rest of the class (disabled painting, picture-object forms) is
    // declared by its implementer below this line.
};
