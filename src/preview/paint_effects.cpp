/*
 * Paints bitmaps and icons onto 32-bit images: with one colour left out, as a two-colour disabled
 * shape, or plainly. A paint clips its block in 64 bits, brings the pixels to a 32-bit format and,
 * for the first two forms, runs a row loop compiled for the source's format. In those forms an
 * icon is first set on a field of the mask colour by iconOnMask and then takes the bitmap path;
 * the disabled form itself ends in two transparent paints. The destination is changed in place and
 * may come back in another pixel format.
 */
#include "preview/paint_effects.h"

#include "document/system_colors.h"
#include "preview/preview_texts.h"

#include <algorithm>
#include <cstring>
#include <QGuiApplication>
#include <QPainter>

namespace {

// The part of a block that lies inside both images, in the coordinates of
// each.  Worked out in 64 bits, since an untrusted skin gives any numbers.
struct Block {
    int dx = 0, dy = 0, sx = 0, sy = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

Block clipBlock(QSize dest, int xDest, int yDest, int width, int height, QSize src, int xSrc,
                int ySrc) {
    if (width <= 0 || height <= 0)
        return {};
    using L = long long;
    // These four are offsets inside the block, not image coordinates. With xDest -3, xSrc 0, width
    // 10 and a source 8 wide, left is 3 and right is 8, so five pixels go from source column 3 to
    // destination column 0. Widening comes before the minus, since the smallest int has no
    // positive counterpart.
    const L left = std::max({0LL, -L(xDest), -L(xSrc)});
    const L top = std::max({0LL, -L(yDest), -L(ySrc)});
    const L right = std::min({L(width), L(dest.width()) - xDest, L(src.width()) - xSrc});
    const L bottom = std::min({L(height), L(dest.height()) - yDest, L(src.height()) - ySrc});
    if (right <= left || bottom <= top)
        return {};
    // Nothing is lost going back to int, since the clipped positions lie inside images whose sizes
    // are ints.
    return {int(xDest + left), int(yDest + top),  int(xSrc + left),
            int(ySrc + top),   int(right - left), int(bottom - top)};
}

bool isDirect32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// Brings the destination to a format whose pixels are written directly.
bool prepareDest(QImage& dest) {
    if (dest.isNull())
        return false;
    // The caller's own image is converted and keeps the new format. One with an alpha channel goes
    // to the premultiplied form, so that its transparency survives.
    if (!isDirect32(dest.format()))
        dest.convertTo(dest.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
    return !dest.isNull();
}

// A source block in one of the three 32-bit formats, the caller's image when
// it is one already, otherwise a converted copy of just the block.
struct Source32 {
    QImage owned;
    const QImage* image = nullptr;
    int sx = 0, sy = 0;
    QImage::Format format() const { return image->format(); }
    // `y` and the returned pointer count from the block's corner, so the row loops need not know
    // whether the block was copied; for a copy sx and sy are 0.
    const QRgb* line(int y) const {
        return reinterpret_cast<const QRgb*>(image->constScanLine(sy + y)) + sx;
    }
};

QImage expandMono(const QImage& src, const Block& b, QRgb text, QRgb back) {
    QImage out(b.w, b.h, QImage::Format_RGB32);
    const bool lsb = src.format() == QImage::Format_MonoLSB;
    for (int y = 0; y < b.h; ++y) {
        const uchar* in = src.constScanLine(b.sy + y);
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < b.w; ++x) {
            const int sx = b.sx + x;
            // Format_Mono holds the leftmost pixel in a byte's highest bit, MonoLSB in its lowest:
            // column 10 is in byte 1, shifted down by 5 or by 2. A 0 bit takes the text colour and
            // a 1 bit the back colour; the image's own colour table is not consulted.
            const int bit =
                lsb ? (in[sx >> 3] >> (sx & 7)) & 1 : (in[sx >> 3] >> (7 - (sx & 7))) & 1;
            o[x] = bit ? back : text;
        }
    }
    return out;
}

Source32 source32(const QImage& src, const Block& b, QRgb text, QRgb back) {
    Source32 s;
    if (isDirect32(src.format())) {
        s.image = &src;
        s.sx = b.sx;
        s.sy = b.sy;
        return s;
    }
    // Only one-bit sources use `text` and `back`. For the others the block is cut out before
    // converting, so that a small part of a big picture costs little.
    if (src.format() == QImage::Format_Mono || src.format() == QImage::Format_MonoLSB)
        s.owned = expandMono(src, b, text, back);
    else
        s.owned = src.copy(b.sx, b.sy, b.w, b.h).convertToFormat(QImage::Format_ARGB32);
    s.image = &s.owned;
    return s;
}

// The opaque colour a source pixel paints, or false when it has none to give
// (alpha below one half).
template <QImage::Format F> inline bool opaqueColor(QRgb p, QRgb* out) {
    if constexpr (F == QImage::Format_RGB32) {
        *out = p | 0xFF000000u;
        return true;
    } else {
        const unsigned a = qAlpha(p);
        if (a < 128)
            return false;
        // Premultiplied channels are scaled down by the alpha and have to be scaled back, or a
        // partly transparent pixel of the mask colour would not match the mask. At full alpha both
        // forms are equal.
        if constexpr (F == QImage::Format_ARGB32_Premultiplied)
            *out = (a == 255 ? p : qUnpremultiply(p)) | 0xFF000000u;
        else
            *out = p | 0xFF000000u;
        return true;
    }
}

template <QImage::Format F>
void transparentRows(QImage& dest, const Block& b, const Source32& s, QRgb mask) {
    // The format is a template argument, so its test is settled at compile time and not for each
    // pixel. `b` must be clipped already, as no bounds are checked here.
    for (int y = 0; y < b.h; ++y) {
        const QRgb* in = s.line(y);
        QRgb* out = reinterpret_cast<QRgb*>(dest.scanLine(b.dy + y)) + b.dx;
        for (int x = 0; x < b.w; ++x) {
            QRgb c;
            // `c` is set only when opaqueColor returns true, so that test has to stand first.
            if (opaqueColor<F>(in[x], &c) && (c & 0xFFFFFFu) != mask)
                out[x] = c;
        }
    }
}

template <QImage::Format F>
void shapeRows(const Block& b, const Source32& s, QRgb mask, QImage& hl, QRgb hlColor, QImage& sh,
               QRgb shColor) {
    // Expects `hl` and `sh` to be as large as the block and already filled with the key colour;
    // pixels outside the shape are left as they are.
    for (int y = 0; y < b.h; ++y) {
        const QRgb* in = s.line(y);
        auto* h = reinterpret_cast<QRgb*>(hl.scanLine(y));
        auto* d = reinterpret_cast<QRgb*>(sh.scanLine(y));
        for (int x = 0; x < b.w; ++x) {
            QRgb c;
            // Masked pixels count as white; a pixel belongs to the shape when
            // it is nearer to black than to white.  In RGB space that is a
            // channel sum below half of 3 x 255.
            if (!opaqueColor<F>(in[x], &c) || (c & 0xFFFFFFu) == mask)
                continue;
            // Half of 765 is 382.5: grey 127 sums to 381 and belongs to the shape, grey 128 sums
            // to 384 and does not.
            if (qRed(c) + qGreen(c) + qBlue(c) < 383) {
                h[x] = hlColor;
                d[x] = shColor;
            }
        }
    }
}

constexpr QRgb kTextDefault = 0xFF000000u;
constexpr QRgb kBackDefault = 0xFFFFFFFFu;

} // namespace

InvalidPictureError::InvalidPictureError()
    : std::runtime_error(PreviewTexts::kInvalidPicture.toStdString()) {}

QPalette PaintEffects::palette() const {
    return palette_ ? *palette_ : QGuiApplication::palette();
}

QRgb PaintEffects::TranslateColor(ColorRef clr) const {
    if (clr & kSystemColorFlag)
        return SystemColors::color(int(clr & 0xFF), palette()).rgb();
    // A ColorRef holds red in its lowest byte, a QRgb in its third: 0x0000FF becomes 0xFFFF0000. A
    // system colour carries its index in the low byte instead.
    return qRgb(int(clr & 0xFF), int((clr >> 8) & 0xFF), int((clr >> 16) & 0xFF));
}

QRgb PaintEffects::ChooseKeyColor(QRgb highlight, QRgb shadow) {
    const QRgb h = highlight | 0xFF000000u;
    const QRgb s = shadow | 0xFF000000u;
    // The key must differ from both colours, or shape pixels would be left out along with the
    // background. White and black give red; black and red give blue. The alpha was forced to full
    // above because the comparison covers it.
    for (QRgb key : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)})
        if (key != h && key != s)
            return key;
    return qRgb(0, 0, 255); // unreachable: two colours rule out at most two keys
}

void PaintEffects::PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                      const QImage& hdcSrc, int xSrc, int ySrc,
                                      ColorRef clrMask) const {
    PaintTransparentDC(hdcDest, xDest, yDest, Width, Height, hdcSrc, xSrc, ySrc, clrMask,
                       FromQRgb(kTextDefault), FromQRgb(kBackDefault));
}

void PaintEffects::PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                      const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask,
                                      ColorRef clrText, ColorRef clrBack) const {
    if (hdcSrc.isNull() || !prepareDest(hdcDest))
        return;
    const Block b =
        clipBlock(hdcDest.size(), xDest, yDest, Width, Height, hdcSrc.size(), xSrc, ySrc);
    if (b.empty())
        return;
    // The alpha is cut off, since the row loops compare the colour channels alone.
    const QRgb mask = TranslateColor(clrMask) & 0xFFFFFFu;
    const Source32 s = source32(hdcSrc, b, TranslateColor(clrText), TranslateColor(clrBack));
    switch (s.format()) {
    case QImage::Format_RGB32:
        transparentRows<QImage::Format_RGB32>(hdcDest, b, s, mask);
        break;
    case QImage::Format_ARGB32:
        transparentRows<QImage::Format_ARGB32>(hdcDest, b, s, mask);
        break;
    default:
        transparentRows<QImage::Format_ARGB32_Premultiplied>(hdcDest, b, s, mask);
        break;
    }
}

void PaintEffects::PaintDisabledDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                   const QImage& hdcSrc, int xSrc, int ySrc, ColorRef clrMask,
                                   ColorRef clrHighlight, ColorRef clrShadow) const {
    if (hdcSrc.isNull() || !prepareDest(hdcDest))
        return;
    const Block b =
        clipBlock(hdcDest.size(), xDest, yDest, Width, Height, hdcSrc.size(), xSrc, ySrc);
    if (b.empty())
        return;
    const QRgb shadow = TranslateColor(clrShadow);
    const QRgb highlight = TranslateColor(clrHighlight);
    const QRgb mask = TranslateColor(clrMask) & 0xFFFFFFu;
    const QRgb key = ChooseKeyColor(highlight, shadow);

    // The shape as two two-colour images, shape pixels in the highlight or
    // the shadow colour, the rest in the key colour.
    QImage hl(b.w, b.h, QImage::Format_RGB32);
    QImage sh(b.w, b.h, QImage::Format_RGB32);
    hl.fill(key);
    sh.fill(key);
    // With these colours the 0 bits of a one-bit source form the shape and the 1 bits stay out of
    // it.
    const Source32 s = source32(hdcSrc, b, kTextDefault, kBackDefault);
    switch (s.format()) {
    case QImage::Format_RGB32:
        shapeRows<QImage::Format_RGB32>(b, s, mask, hl, highlight, sh, shadow);
        break;
    case QImage::Format_ARGB32:
        shapeRows<QImage::Format_ARGB32>(b, s, mask, hl, highlight, sh, shadow);
        break;
    default:
        shapeRows<QImage::Format_ARGB32_Premultiplied>(b, s, mask, hl, highlight, sh, shadow);
        break;
    }

    // Highlight copy one pixel right and down, clipped to the block, then the
    // shadow over it; the key colour is left out of both.
    QImage work = hdcDest.copy(b.dx, b.dy, b.w, b.h);
    // The highlight of a shape pixel at (4, 4) lands on (5, 5), where the shadow covers it if that
    // pixel is in the shape too. So the highlight stays visible only where the shape ends to the
    // right and below.
    PaintTransparentDC(work, 1, 1, b.w, b.h, hl, 0, 0, FromQRgb(key));
    PaintTransparentDC(work, 0, 0, b.w, b.h, sh, 0, 0, FromQRgb(key));
    // Copying bytes is enough because `work` was cut from the destination and has its 32-bit
    // format.
    const qsizetype rowBytes = qsizetype(b.w) * 4;
    for (int y = 0; y < b.h; ++y)
        std::memcpy(hdcDest.scanLine(b.dy + y) + qsizetype(b.dx) * 4, work.constScanLine(y),
                    rowBytes);
}

QImage PaintEffects::iconOnMask(const QImage& dest, int xDest, int yDest, int Width, int Height,
                                const StdPicture& icon, QRgb mask, int* left, int* top) const {
    using L = long long;
    // The visible part in the block's coordinates. With xDest -4 `l` is 4, and the caller paints
    // the result at xDest + 4, the image's first column.
    const L l = std::max(0LL, -L(xDest));
    const L t = std::max(0LL, -L(yDest));
    const L r = std::min(L(Width), L(dest.width()) - xDest);
    const L b = std::min(L(Height), L(dest.height()) - yDest);
    // Nothing is visible: the result is null, and `left` and `top` are not written.
    if (Width <= 0 || Height <= 0 || r <= l || b <= t)
        return {};
    *left = int(l);
    *top = int(t);
    QImage temp(int(r - l), int(b - t), QImage::Format_RGB32);
    // Callers pass this same colour on as the mask, so what the icon does not cover drops out. An
    // icon pixel of exactly this colour drops out too.
    temp.fill(mask | 0xFF000000u);

    // The icon covers (0,0)-(its size) of the block; only its overlap with
    // the visible part is drawn.  Its edge pixels are thresholded rather than
    // blended into the mask colour, which would leave fringes.
    const QSize own = icon.iconSize();
    const L ir = std::min(r, L(own.width()));
    const L ib = std::min(b, L(own.height()));
    if (ir <= l || ib <= t)
        return temp;
    const QImage pixels = icon.iconImage(own);
    if (pixels.isNull())
        return temp;
    for (L y = t; y < ib; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(int(y)));
        auto* out = reinterpret_cast<QRgb*>(temp.scanLine(int(y - t)));
        for (L x = l; x < ir; ++x)
            if (qAlpha(in[x]) >= 128)
                out[x - l] = in[x] | 0xFF000000u;
    }
    return temp;
}

void PaintEffects::PaintTransparentStdPic(QImage& hdcDest, int xDest, int yDest, int Width,
                                          int Height, const StdPicture& picSource, int xSrc,
                                          int ySrc, ColorRef clrMask) const {
    // An invalid picture is passed over silently here, whereas the disabled and normal forms
    // throw.
    if (!picSource.isValid())
        return;
    if (picSource.type() == StdPicture::Type::Bitmap) {
        PaintTransparentDC(hdcDest, xDest, yDest, Width, Height, picSource.bitmap(), xSrc, ySrc,
                           clrMask);
        return;
    }
    // Translated once and handed on as a plain colour through FromQRgb, so that field and mask
    // agree. For an icon xSrc and ySrc have no effect.
    const QRgb mask = TranslateColor(clrMask);
    int left = 0, top = 0;
    const QImage temp =
        iconOnMask(hdcDest, xDest, yDest, Width, Height, picSource, mask, &left, &top);
    if (!temp.isNull())
        PaintTransparentDC(hdcDest, xDest + left, yDest + top, temp.width(), temp.height(), temp, 0,
                           0, FromQRgb(mask));
}

void PaintEffects::PaintDisabledStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                       const StdPicture& picSource, int xSrc, int ySrc,
                                       ColorRef clrMask, ColorRef clrHighlight,
                                       ColorRef clrShadow) const {
    if (!picSource.isValid())
        throw InvalidPictureError();
    if (picSource.type() == StdPicture::Type::Bitmap) {
        PaintDisabledDC(hdcDest, xDest, yDest, Width, Height, picSource.bitmap(), xSrc, ySrc,
                        clrMask, clrHighlight, clrShadow);
        return;
    }
    const QRgb mask = TranslateColor(clrMask);
    int left = 0, top = 0;
    const QImage temp =
        iconOnMask(hdcDest, xDest, yDest, Width, Height, picSource, mask, &left, &top);
    // The mask matters even for a dark field: shapeRows tests it before the brightness, so a black
    // field does not become part of the shape.
    if (!temp.isNull())
        PaintDisabledDC(hdcDest, xDest + left, yDest + top, temp.width(), temp.height(), temp, 0, 0,
                        FromQRgb(mask), clrHighlight, clrShadow);
}

void PaintEffects::PaintNormalStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                     const StdPicture& picSource, int xSrc, int ySrc) const {
    if (!picSource.isValid())
        throw InvalidPictureError();
    if (!prepareDest(hdcDest) || Width <= 0 || Height <= 0)
        return;
    if (picSource.type() == StdPicture::Type::Bitmap) {
        const QImage& src = picSource.bitmap();
        const Block b =
            clipBlock(hdcDest.size(), xDest, yDest, Width, Height, src.size(), xSrc, ySrc);
        if (b.empty())
            return;
        const Source32 s = source32(src, b, kTextDefault, kBackDefault);
        QPainter p(&hdcDest);
        // Source mode replaces the destination's pixels instead of blending over them; no mask
        // colour is left out here.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(b.dx, b.dy), *s.image, QRect(s.sx, s.sy, b.w, b.h));
        return;
    }
    // An icon is scaled to the whole block; the painter clips it to the image.
    const Block visible =
        clipBlock(hdcDest.size(), xDest, yDest, Width, Height, QSize(Width, Height), 0, 0);
    // The block's own size served as the source, so only the destination could cut it. The result
    // just tells whether anything shows; the paint below uses the full rectangle to keep the
    // scale.
    if (visible.empty())
        return;
    // Up to 1024 pixels each way the icon is rendered at the block's size. A block of 2000 by 16
    // takes the icon's own size and leaves the scaling to the painter, so that large numbers do
    // not ask for a huge image.
    constexpr int kLargestRendered = 1024;
    const QSize size = Width <= kLargestRendered && Height <= kLargestRendered
                           ? QSize(Width, Height)
                           : picSource.iconSize();
    const QImage pixels = picSource.iconImage(size);
    if (pixels.isNull())
        return;
    QPainter p(&hdcDest);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(xDest, yDest, Width, Height), pixels);
}
