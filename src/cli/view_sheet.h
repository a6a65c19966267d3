#pragma once

#include "document/views.h"

#include <array>
#include <QImage>
#include <QString>

struct LegibilityThresholds;

// The device pictures of a skin's views side by side on one sheet, in view
// order, each with its name centred under it.
QImage viewSheet(const std::array<QImage, kViewCount>& frames,
                 const std::array<QString, kViewCount>& names);

// The sheet with the legend of the legibility outlines on a line below it.
QImage withLegibilityLegend(const QImage& sheet, const LegibilityThresholds& thresholds);
