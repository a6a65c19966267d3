#pragma once

#include <QWidget>

struct LegibilityThresholds;

// What the colours of the legibility outlines mean, in a row: a swatch and a
// caption for each grade.  The window shows it while Show Legibility is on.
class LegibilityLegend : public QWidget {
    Q_OBJECT

public:
    LegibilityLegend(const LegibilityThresholds& thresholds, QWidget* parent = nullptr);
};
