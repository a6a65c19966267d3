#pragma once

#include <QWidget>

struct LegibilityThresholds;

// What the colours of the legibility outlines mean, in a row under the
// preview: a swatch and the name of each grade, its ratios in the tooltip.
// The window shows it while Show Legibility is on.
class LegibilityLegend : public QWidget {
    Q_OBJECT

public:
    LegibilityLegend(const LegibilityThresholds& thresholds, QWidget* parent = nullptr);
};
