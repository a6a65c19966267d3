#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// Where two device pictures of a view differ, pixel by pixel: how many
// pixels, the boxes around the places they lie in (pixels a few apart count
// as one place), and a picture that shows them.
struct FrameDifference {
    int changedPixels = 0;
    std::vector<QRect> places;
    // B faded to grey, every changed pixel in red (dark red where B is
    // dark, light where it is light) and each place outlined in blue.
    QImage marked;
};

inline const QRgb kPlaceOutline = qRgb(0, 96, 230);

// Whether a pixel of FrameDifference::marked marks a change: an unchanged
// one is grey and an outline blue.
inline bool marksChange(QRgb pixel) {
    return qRed(pixel) >= 170 && qGreen(pixel) == qBlue(pixel) && qGreen(pixel) < qRed(pixel);
}

// Two pictures of the same size; a pixel that only one of pictures of
// different sizes has counts as changed.
FrameDifference differenceOf(const QImage& a, const QImage& b);
