#pragma once

#include "document/views.h"

#include <array>
#include <cstddef>
#include <optional>

// The areas of the device screen that a skin places.  The number is shared by
// an area's outline and drag handle on the preview and by its rectangle
// editor; the member that places each is told by the member table
// (area_members.h).  The main toolbar's number also stands for the Agenda button when
// the toolbar is divided into one rectangle per button.
enum class Area : int {
    Toolbar = 0,
    SecondBar = 1,
    PageSelect = 2,
    OptionButton = 3,
    DateCaption = 4,
    Main = 5,
    ToolbarCaption = 6,
    MailButton = 7,
    TasksButton = 8,
    LauncherButton = 9,
    MyGlanceButton = 10
};

inline constexpr int kAreaCount = 11;

// Every area, in number order, which is also the order their outlines stack in
// until one is brought to the front.
inline constexpr std::array<Area, kAreaCount> kAreas{
    Area::Toolbar,     Area::SecondBar,      Area::PageSelect,     Area::OptionButton,
    Area::DateCaption, Area::Main,           Area::ToolbarCaption, Area::MailButton,
    Area::TasksButton, Area::LauncherButton, Area::MyGlanceButton};

constexpr int areaIndex(Area a) {
    return static_cast<int>(a);
}

// The area numbered 0 to 10; nothing for any other number.
std::optional<Area> areaFromIndex(int index);

// The Email, Tasks, Launcher and My Glance buttons, which exist only on a
// divided toolbar.
constexpr bool isDividedToolbarButton(Area a) {
    return areaIndex(a) >= areaIndex(Area::MailButton);
}

// The area of a view's own button on a divided toolbar; the Agenda button
// shares the main toolbar's.
Area toolbarButtonArea(View v);

// One value per area, indexed by Area.
template <class T> class AreaArray {
public:
    T& operator[](Area a) { return items_[static_cast<std::size_t>(a)]; }
    const T& operator[](Area a) const { return items_[static_cast<std::size_t>(a)]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const AreaArray&, const AreaArray&) = default;

private:
    std::array<T, kAreaCount> items_{};
};
