#pragma once

#include "document/views.h"

class CColorEx;
class CGlanceway;

// The colour sets of a skin by index: 0 the set for all views, 1 to 5 the
// views Agenda, Email, Tasks, Launcher and My Glance.  Any other index gives
// none (nullptr).
const CColorEx* GetColorEx(const CGlanceway& skin, int k);

// The index of the set for all views, and of a view's own set.
inline constexpr int kAllViewsColorSet = 0;
constexpr int colorSetIndex(View v) {
    return viewIndex(v) + 1;
}

// The set the sample texts of a view use: the view's own when it was given,
// otherwise the set for all views.
const CColorEx& currentColorSet(const CGlanceway& skin, View view);
