#pragma once

// Every fixed text that the editing controls show the user.

namespace controlstexts {

inline constexpr char kMessageTitle[] = "Hueloom";

// Edge captions of the rectangle editor, box 0 to 3.
inline constexpr char kLeft[] = "Left";
inline constexpr char kTop[] = "Top";
inline constexpr char kRight[] = "Right";
inline constexpr char kBottom[] = "Bottom";

inline constexpr char kLeftAboveRight[] = "The left value cannot be larger than the right value";
inline constexpr char kTopAboveBottom[] = "The top value cannot be larger than the bottom value";
inline constexpr char kRightBelowLeft[] = "The right value cannot be less than the left value";
inline constexpr char kBottomBelowTop[] = "The bottom value cannot be less than the top value";
// %1 is the text typed.
inline constexpr char kNotANumber[] = "\"%1\" is not a number. Please type the edge in pixels.";
inline constexpr char kOutOfRange[] =
    "%1 is too large for an edge. Please type a number between -2147483648 and 2147483647.";

// The tab strip's property editor.
inline constexpr char kPageIndex[] = "Index";
inline constexpr char kPageCaption[] = "Caption:";
inline constexpr char kPageTabs[] = "Tabs:";
inline constexpr char kPageActiveTab[] = "ActiveTab:";

} // namespace controlstexts
