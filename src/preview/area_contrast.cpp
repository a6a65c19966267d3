#include "preview/area_contrast.h"

#include "preview/contrast_ratio.h"

#include <algorithm>
#include <cmath>
#include <functional>

LuminanceMap::LuminanceMap(const QImage& picture)
    : width_(picture.width()), height_(picture.height()),
      values_(std::size_t(picture.width()) * std::size_t(picture.height())) {
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    const double* linear = ContrastRatio::linearChannels();
    float* out = values_.data();
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const QRgb c = line[x];
            *out++ = float(0.2126 * linear[qRed(c)] + 0.7152 * linear[qGreen(c)] +
                           0.0722 * linear[qBlue(c)]);
        }
    }
}

namespace {

// The value that at least `share` of the values reach: the k-th best, k being
// that share of their count rounded up.  The order of the values is lost.
float reachedBy(float* first, float* last, double share) {
    const auto n = std::size_t(last - first);
    // A share of 0.9 of 10 pixels is 9 of them, whatever the rounding of 0.9.
    const auto wanted = std::size_t(std::ceil(share * double(n) - 1e-9));
    float* kth = first + (std::clamp<std::size_t>(wanted, 1, n) - 1);
    std::nth_element(first, kth, last, std::greater<float>());
    return *kth;
}

} // namespace

AreaContrast measureArea(const LuminanceMap& map, QRect area, QRgb text, double share) {
    const QRect box = area.intersected(QRect(0, 0, map.width(), map.height()));
    AreaContrast result;
    if (box.isEmpty())
        return result;
    const auto textLight = float(ContrastRatio::luminance(text)) + 0.05f;
    std::vector<float> ratios(std::size_t(box.width()) * std::size_t(box.height()));
    float* out = ratios.data();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const float* line = map.row(y) + box.left();
        float* rowStart = out;
        for (int x = 0; x < box.width(); ++x) {
            const float light = line[x] + 0.05f;
            *out++ = light > textLight ? light / textLight : textLight / light;
        }
        // The row's own figure; it reorders only this row's values.
        const double rowRatio = reachedBy(rowStart, out, share);
        if (result.worstRow < 0 || rowRatio < result.worstRowRatio) {
            result.worstRow = y;
            result.worstRowRatio = rowRatio;
        }
    }
    result.pixels = int(ratios.size());
    result.ratio = reachedBy(ratios.data(), ratios.data() + ratios.size(), share);
    return result;
}
