#pragma once

#include <array>
#include <optional>

class CColorEx;
class CGlanceway;

// The device's five views, numbered as the window and the skin number them.
enum class View : int { Agenda = 0, Email = 1, Tasks = 2, Launcher = 3, MyGlance = 4 };

inline constexpr int kViewCount = 5;

// Every view, in order.
inline constexpr std::array<View, kViewCount> kViews{View::Agenda, View::Email, View::Tasks,
                                                     View::Launcher, View::MyGlance};

constexpr int viewIndex(View v) {
    return static_cast<int>(v);
}

// The view numbered 0 to 4; nothing for any other number.
std::optional<View> viewFromIndex(int index);

// The view's own colour set (ColorExAgenda ... ColorExMyGlance).
CColorEx& viewColorSet(CGlanceway& skin, View v);
const CColorEx& viewColorSet(const CGlanceway& skin, View v);
