#pragma once

#include "cli/cli_command.h"

#include <optional>
#include <QString>

struct LegibilityThresholds;

// --min-contrast and --min-contrast-large: what text under 14 points and
// text of 14 points or more need against the picture under it, as ratios
// from 1 to 21.  Returns the usage error's message for a value that is none.
std::optional<QString> parseContrastOptions(const CliArgs& args, LegibilityThresholds& thresholds);
