#pragma once

#include "document/system_colors.h"
#include "preview/std_picture.h"

#include <cstdint>
#include <optional>
#include <QImage>
#include <QPalette>
#include <QRgb>
#include <stdexcept>

// Painting of image blocks with one colour left out (transparent), in an
// embossed "disabled" look, or plainly, on QImage pixels.
//
// Colours are colour values as the toolkit passes them: a plain RGB value
// (red in the low byte, then green, then blue) or a reference to a system
// colour (high bit set, the low byte the system colour's number).  Every colour
// is translated to plain RGB before it is compared or drawn.
//
// The preview paints every strip cell and icon with PaintTransparentDC.
//
// Blocks are clipped to both images: pixels of the block outside the source
// or the destination are neither read nor written, and a block of no width or
// height paints nothing.  The fast path works on RGB32, ARGB32 and
// ARGB32_Premultiplied images; a source of another format is converted block
// by block, and a destination of another format is converted in place to
// ARGB32_Premultiplied (RGB32 when it has no alpha) before painting.
//
// A source pixel with alpha below 128 has no colour to give and is left out
// like the mask colour; every other source pixel is painted opaque.  Nothing is
// blended.
//
// A one-bit source (Format_Mono, Format_MonoLSB) is expanded with its 0 pixels
// in the text colour and its 1 pixels in the background colour, whatever its
// own colour table says.
//
// Palettes have no effect on a true-colour display, so the operations take no
// palette handle.  System colours come from the palette the object was made
// with, or from the application's palette at the time of the call.
class PaintEffects {
public:
    using ColorRef = std::uint32_t;

    static constexpr ColorRef kSystemColorFlag = 0x80000000u;

    static constexpr ColorRef Rgb(int r, int g, int b) {
        return ColorRef(r & 0xFF) | ColorRef(g & 0xFF) << 8 | ColorRef(b & 0xFF) << 16;
    }
    static constexpr ColorRef SystemColor(int index) {
        return kSystemColorFlag | ColorRef(index & 0xFF);
    }
    static constexpr ColorRef kWhite = 0x00FFFFFFu;
    static constexpr ColorRef kBlack = 0x00000000u;
    static constexpr ColorRef kButtonShadow = kSystemColorFlag | SystemColors::kButtonShadow;
    static constexpr ColorRef kButtonHighlight = kSystemColorFlag | SystemColors::kButtonHighlight;
    // The transparent colour of every image strip, RGB(128,0,128).
    static constexpr ColorRef kStripTransparent = 0x00800080u;

    // System colours from the application's palette.
    PaintEffects() = default;
    // System colours from a fixed palette.
    explicit PaintEffects(const QPalette& palette) : palette_(palette) {}

    // The opaque QRgb of a colour value, system colours translated.
    QRgb TranslateColor(ColorRef clr) const;
    static ColorRef FromQRgb(QRgb rgb) { return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

    // The colour that marks "no shape" while the disabled look is painted: the
    // first of black, red and blue that is neither of the two colours.
    static QRgb ChooseKeyColor(QRgb highlight, QRgb shadow);

    // "Paints an image with transparent pixels defined by the mask color.
    // Accepts an hDC as its image source."
    //
    // Paints Width x Height pixels of hdcSrc from (xSrc, ySrc) onto hdcDest at
    // (xDest, yDest), leaving out every source pixel of the mask colour.
    // Nothing outside the destination block changes.
    void PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                            const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask) const;
    // The same with the colours a one-bit source is expanded with.
    void PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                            const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask,
                            ColorRef clrText, ColorRef clrBack) const;

    // "Paints an image with transparent pixels defined by the mask color.
    // Accepts a picture object as its image source."
    // Paints nothing when picSource is no valid picture.
    void PaintTransparentStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                const StdPicture& picSource, int xSrc, int ySrc,
                                ColorRef clrMask) const;

    // "Paints a disabled appearing image (embossed) given a source hDC."
    //
    // The source's shape (its pixels nearer to black than to white, mask
    // colour left out) is drawn in the shadow colour with a copy in the
    // highlight colour one pixel right and down behind it.
    void PaintDisabledDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                         const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask = kWhite,
                         ColorRef clrHighlight = kButtonHighlight,
                         ColorRef clrShadow = kButtonShadow) const;

    // "Paints a disabled appearing image (embossed) given a source picture
    // object."  Throws InvalidPictureError when picSource is no valid picture.
    void PaintDisabledStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                             const StdPicture& picSource, int xSrc, int ySrc,
                             ColorRef clrMask = kWhite, ColorRef clrHighlight = kButtonHighlight,
                             ColorRef clrShadow = kButtonShadow) const;

    // "Paints an image provided by a picture object to an hDC with no
    // effects."  A bitmap's block is copied as it stands; an icon is drawn
    // scaled to Width x Height.  Throws InvalidPictureError when picSource is
    // no valid picture.
    void PaintNormalStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                           const StdPicture& picSource, int xSrc, int ySrc) const;

private:
    QPalette palette() const;
    // An icon drawn at its own size onto the mask colour, limited to the part
    // of the Width x Height block that can reach the destination; *left and
    // *top receive where that part starts in the block.
    QImage iconOnMask(const QImage& dest, int xDest, int yDest, int Width, int Height,
                      const StdPicture& icon, QRgb mask, int* left, int* top) const;

    std::optional<QPalette> palette_;
};

// Error 481: the picture handed to the painter is missing or of no known type.
class InvalidPictureError : public std::runtime_error {
public:
    static constexpr int kNumber = 481;
    InvalidPictureError();
    int Number() const { return kNumber; }
};
