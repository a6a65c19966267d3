#pragma once

#include <QRgb>

// Contrast between two colours as the Web Content Accessibility Guidelines
// (WCAG 2.x) measure it: relative luminance of sRGB colours, and the ratio
// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on
// white).
namespace ContrastRatio {

// 0 for black to 1 for white; the alpha channel is not looked at.
double luminance(QRgb c);

// The ratio of two luminances, in either order.
inline double ofLuminances(double a, double b) {
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

inline double of(QRgb a, QRgb b) {
    return ofLuminances(luminance(a), luminance(b));
}

// The linear light of each 8-bit sRGB channel value, which a luminance
// weighs: 0.2126 red, 0.7152 green, 0.0722 blue.
const double* linearChannels();

} // namespace ContrastRatio
