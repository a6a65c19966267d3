#pragma once

#include "preview/legibility.h"

#include <array>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

// The legibility of a view drawn over its picture: each text area outlined
// in the colour of its grade (clear, weak, unreadable), for the editor's
// preview and hueloom-cli render.

// The colour a grade is outlined in.
QColor legibilityColour(Legibility grade);

// Outlines every area of `readings` on a frame whose surface starts at
// `surfaceTop`: in the colour of the worst text drawn in it, with that text's
// ratio in a tag at the top, at the end the text leaves free, and, unless it
// is clear, a mark at the left edge on its worst row.
void drawLegibility(QImage& frame, const std::vector<LegibilityReading>& readings,
                    const LegibilityThresholds& thresholds, int surfaceTop);

struct LegendEntry {
    Legibility grade;
    QString name;    // "clear"
    QString meaning; // "4.5:1 or more (3:1 from 14 pt)"
    QString caption() const;
};

// The three grades with what each means under these thresholds.
std::array<LegendEntry, 3> legibilityLegend(const LegibilityThresholds& thresholds);

// The legend in one row inside `box`: a swatch and a caption for each grade.
void drawLegibilityLegend(QPainter& p, const QRect& box, const LegibilityThresholds& thresholds);
