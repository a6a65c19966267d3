#pragma once

#include "check/skin_comparison.h"

#include <QImage>
#include <QString>
#include <vector>

// The picture of the views that differ between two skins: under the
// skins' names, a row per view with its name, each row A's picture, B's
// and the changes (FrameDifference::marked) side by side, and a legend;
// with no view differing, a line that says so.
QImage comparisonSheet(const std::vector<SkinComparison::ViewChange>& views, const QString& nameA,
                       const QString& nameB);
