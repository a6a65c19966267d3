#pragma once

#include <QColor>
#include <QPalette>

// The desktop's named colours, numbered as skin tools have always numbered
// them, taken from the widget palette so they follow the user's theme:
//
//  0 scroll bar        -> Midlight        10 active border   -> Button
//  1 desktop           -> Link            11 inactive border -> Light
//  2 active caption    -> Highlight       12 app workspace   -> Dark
//  3 inactive caption  -> Mid             13 highlight       -> Highlight
//  4 menu              -> Window          14 highlight text  -> HighlightedText
//  5 window            -> Base            15 button face     -> Button
//  6 window frame      -> Shadow          16 button shadow   -> Dark
//  7 menu text         -> WindowText      17 grey text       -> Text (disabled)
//  8 window text       -> Text            18 button text     -> ButtonText
//  9 caption text      -> HighlightedText
//
// Any other number gives black.
QColor systemColor(int index, const QPalette& palette);

namespace systemcolor {
inline constexpr int kAppWorkspace = 12;
inline constexpr int kButtonFace = 15;
inline constexpr int kButtonText = 18;
} // namespace systemcolor
