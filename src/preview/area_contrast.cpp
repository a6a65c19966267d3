#include "preview/area_contrast.h"

#include "preview/contrast_ratio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A ratio is (lighter + 0.05) / (darker + 0.05).
float light(double luminance) {
    return float(luminance + 0.05);
}

float ratioOf(float a, float b) {
    return a > b ? a / b : b / a;
}

// How many of `n` values reach the figure that `share` of them reach: a share
// of 0.9 of 10 pixels is 9 of them, whatever the rounding of 0.9.
std::size_t reaching(std::size_t n, double share) {
    return std::clamp<std::size_t>(std::size_t(std::ceil(share * double(n) - 1e-9)), 1, n);
}

// Luminance levels: the light (0.05 to 1.05) in steps of 1/65535.
constexpr int kLevels = 65536;

int levelOf(float light) {
    return std::clamp(int((light - 0.05f) * float(kLevels - 1) + 0.5f), 0, kLevels - 1);
}

} // namespace

void LuminanceMap::assign(const QImage& picture) {
    if (values_ == nullptr || picture.width() != width_ || picture.height() != height_) {
        width_ = picture.width();
        height_ = picture.height();
        values_.reset(new float[std::size_t(width_) * std::size_t(height_)]);
    }
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    // Each channel's share of the luminance, by its 8-bit value.
    std::array<float, 256> red{};
    std::array<float, 256> green{};
    std::array<float, 256> blue{};
    const double* linear = ContrastRatio::linearChannels();
    for (std::size_t v = 0; v < 256; ++v) {
        red[v] = float(0.2126 * linear[v]);
        green[v] = float(0.7152 * linear[v]);
        blue[v] = float(0.0722 * linear[v]) + 0.05f;
    }
    float* out = values_.get();
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const QRgb c = line[x];
            *out++ = red[qRed(c)] + green[qGreen(c)] + blue[qBlue(c)];
        }
    }
}

AreaPixels::AreaPixels(const LuminanceMap& map, QRect area)
    : map_(map), box_(area.intersected(QRect(0, 0, map.width(), map.height()))) {
    if (box_.isEmpty())
        return;
    std::vector<std::uint32_t>& counts = map.levelCounts_;
    std::vector<float>& lights = map.levelLights_;
    if (counts.empty()) {
        counts.assign(kLevels, 0);
        lights.assign(kLevels, 0);
    }
    // A picture holds few luminances beside its pixels: count them in the
    // dense table, then keep only the levels taken, in order.
    std::vector<int> taken;
    for (int y = box_.top(); y <= box_.bottom(); ++y) {
        const float* line = map_.row(y) + box_.left();
        for (int x = 0; x < box_.width(); ++x) {
            const auto level = std::size_t(levelOf(line[x]));
            if (counts[level]++ == 0)
                taken.push_back(int(level));
            lights[level] = line[x];
        }
    }
    std::sort(taken.begin(), taken.end());
    levels_.reserve(taken.size());
    for (const int level : taken) {
        const auto l = std::size_t(level);
        levels_.push_back({lights[l], counts[l]});
        counts[l] = 0;
    }
}

AreaContrast AreaPixels::measure(QRgb text, double share, bool withWorstRow) const {
    AreaContrast result;
    if (box_.isEmpty())
        return result;
    const float textLight = light(ContrastRatio::luminance(text));

    // The best ratios lie at both ends, the darkest and the lightest pixels:
    // take them from whichever end stands out more until enough are counted.
    const std::size_t n = std::size_t(box_.width()) * std::size_t(box_.height());
    const std::size_t wanted = reaching(n, share);
    std::size_t taken = 0;
    std::size_t dark = 0;
    std::size_t lit = levels_.size() - 1;
    float ratio = 1.0f;
    while (taken < wanted) {
        const float fromDark = ratioOf(levels_[dark].light, textLight);
        const float fromLit = ratioOf(levels_[lit].light, textLight);
        if (fromDark >= fromLit) {
            ratio = fromDark;
            taken += levels_[dark++].count;
        } else {
            ratio = fromLit;
            taken += levels_[lit--].count;
        }
    }
    result.pixels = int(n);
    result.ratio = ratio;
    if (!withWorstRow)
        return result;

    // Row by row: a row whose lowest ratio is not below the worst found so far
    // cannot read worse, and needs no ordering.
    std::vector<float> row(std::size_t(box_.width()));
    const std::size_t rowRank = std::size_t(box_.width()) - reaching(row.size(), share);
    float worst = 0;
    for (int y = box_.top(); y <= box_.bottom(); ++y) {
        const float* line = map_.row(y) + box_.left();
        float lowest = std::numeric_limits<float>::max();
        for (int x = 0; x < box_.width(); ++x) {
            const float r = ratioOf(line[x], textLight);
            row[std::size_t(x)] = r;
            lowest = std::min(lowest, r);
        }
        if (result.worstRow >= 0 && lowest >= worst)
            continue;
        const auto at = row.begin() + std::ptrdiff_t(rowRank);
        std::nth_element(row.begin(), at, row.end());
        if (result.worstRow < 0 || *at < worst) {
            result.worstRow = y;
            worst = *at;
        }
    }
    result.worstRowRatio = worst;
    return result;
}

AreaContrast measureArea(const LuminanceMap& map, QRect area, QRgb text, double share) {
    return AreaPixels(map, area).measure(text, share);
}
