#pragma once

#include <type_traits>

// The desktop's colours by their classic system colour numbers, as colour
// values in skins and controls name them (a reference to system colour 15 is
// the button face), taken from the toolkit's palette so they follow the
// user's theme.
//
// The widgets (Qt Widgets) and the painter (Qt Gui) both read this one table.
// It lives here, below both, and reaches the palette through a template so
// that this layer itself needs Qt Core only.
namespace SystemColors {

// The numbers the program names; system_colors.cpp gives the meaning of
// every one.
inline constexpr int kAppWorkspace = 12;
inline constexpr int kButtonFace = 15;
inline constexpr int kButtonShadow = 16; // the 3-D shadow
inline constexpr int kButtonText = 18;
inline constexpr int kButtonHighlight = 20; // the 3-D highlight

// Highest number that names a colour.
inline constexpr int kLastIndex = 30;

// The palette colour that plays a system colour's part in a Qt style, named as
// QPalette names its groups and roles.
enum class Group { Active, Inactive, Disabled };
enum class Role {
    None, // names no colour: black
    WindowText,
    Button,
    Light,
    Midlight,
    Dark,
    Mid,
    Text,
    ButtonText,
    Base,
    Window,
    Shadow,
    Highlight,
    HighlightedText,
    Link,
    ToolTipBase,
    ToolTipText,
};

struct Source {
    Group group;
    Role role;
};

// Where system colour `index` comes from; Role::None for a number that names
// no colour.
Source source(int index);

namespace detail {

template <class Palette> auto group(Group g) {
    switch (g) {
    case Group::Inactive:
        return Palette::Inactive;
    case Group::Disabled:
        return Palette::Disabled;
    case Group::Active:
        break;
    }
    return Palette::Active;
}

template <class Palette> auto role(Role r) {
    switch (r) {
    case Role::WindowText:
        return Palette::WindowText;
    case Role::Button:
        return Palette::Button;
    case Role::Light:
        return Palette::Light;
    case Role::Midlight:
        return Palette::Midlight;
    case Role::Dark:
        return Palette::Dark;
    case Role::Mid:
        return Palette::Mid;
    case Role::Text:
        return Palette::Text;
    case Role::ButtonText:
        return Palette::ButtonText;
    case Role::Base:
        return Palette::Base;
    case Role::Window:
        return Palette::Window;
    case Role::Shadow:
        return Palette::Shadow;
    case Role::Highlight:
        return Palette::Highlight;
    case Role::HighlightedText:
        return Palette::HighlightedText;
    case Role::Link:
        return Palette::Link;
    case Role::ToolTipBase:
        return Palette::ToolTipBase;
    case Role::ToolTipText:
        return Palette::ToolTipText;
    case Role::None:
        break;
    }
    return Palette::NoRole;
}

} // namespace detail

// The opaque colour of system colour `index` in `palette` (a QPalette); black
// for a number that names no colour.
template <class Palette> auto color(int index, const Palette& palette) {
    using Color = std::decay_t<decltype(palette.color(Palette::Active, Palette::Button))>;
    const Source s = source(index);
    if (s.role == Role::None)
        return Color(0, 0, 0);
    Color c = palette.color(detail::group<Palette>(s.group), detail::role<Palette>(s.role));
    c.setAlpha(255);
    return c;
}

} // namespace SystemColors
