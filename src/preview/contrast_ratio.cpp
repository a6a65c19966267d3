/*
 * Turns 8-bit sRGB colours into relative luminance through a 256-entry table of linear channel
 * values, built on the first call and reused by later ones.
 */
#include "preview/contrast_ratio.h"

#include <array>
#include <cmath>

namespace ContrastRatio {

namespace {

std::array<double, 256> makeLinearChannels() {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        // Value 10 (0.0392) still takes the straight segment, 11 (0.0431) the power curve.
        table[std::size_t(v)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
}

} // namespace

const double* linearChannels() {
    static const std::array<double, 256> table = makeLinearChannels();
    return table.data();
}

double luminance(QRgb c) {
    const double* linear = linearChannels();
    return 0.2126 * linear[qRed(c)] + 0.7152 * linear[qGreen(c)] + 0.0722 * linear[qBlue(c)];
}

} // namespace ContrastRatio
