/*
 * Reads the two options in turn and stops at the first bad value; an option not given leaves its
 * threshold as the caller set it.
 */
#include "cli/contrast_options.h"

#include "cli/cli_texts.h"
#include "preview/legibility.h"

namespace {

// Contrast ratios run from 1 (the same colour) to 21 (black on white).
std::optional<QString> readRatio(const CliArgs& args, const char* option, double& ratio) {
    if (!args.has(option))
        return std::nullopt;
    bool ok = false;
    const double value = args.value(option).toDouble(&ok);
    if (!ok || !(value >= 1.0 && value <= 21.0))
        return CliTexts::kBadContrast.arg(QLatin1String(option), args.value(option));
    ratio = value;
    return std::nullopt;
}

} // namespace

std::optional<QString> parseContrastOptions(const CliArgs& args, LegibilityThresholds& thresholds) {
    if (const std::optional<QString> bad = readRatio(args, "--min-contrast", thresholds.normal))
        return bad;
    return readRatio(args, "--min-contrast-large", thresholds.large);
}
