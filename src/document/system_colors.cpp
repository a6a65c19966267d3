#include "document/system_colors.h"

#include <array>

namespace SystemColors {

namespace {

constexpr auto A = Group::Active;
constexpr auto I = Group::Inactive;
constexpr auto D = Group::Disabled;

// Number -> the palette colour with the same part in a Qt style.  The
// application workspace is the classic 3-D shadow grey, as on the desktops
// this numbering comes from.
constexpr std::array<Source, kLastIndex + 1> kTable{{
    {A, Role::Button},          // 0 scroll bar
    {A, Role::Dark},            // 1 desktop
    {A, Role::Highlight},       // 2 active caption
    {A, Role::Mid},             // 3 inactive caption
    {A, Role::Window},          // 4 menu
    {A, Role::Base},            // 5 window
    {A, Role::Shadow},          // 6 window frame
    {A, Role::WindowText},      // 7 menu text
    {A, Role::Text},            // 8 window text
    {A, Role::HighlightedText}, // 9 caption text
    {A, Role::Button},          // 10 active border
    {I, Role::Button},          // 11 inactive border
    {A, Role::Dark},            // 12 application workspace
    {A, Role::Highlight},       // 13 highlight
    {A, Role::HighlightedText}, // 14 highlighted text
    {A, Role::Button},          // 15 button face
    {A, Role::Dark},            // 16 button shadow (3-D shadow)
    {D, Role::Text},            // 17 grey text
    {A, Role::ButtonText},      // 18 button text
    {I, Role::HighlightedText}, // 19 inactive caption text
    {A, Role::Light},           // 20 button highlight (3-D highlight)
    {A, Role::Shadow},          // 21 3-D dark shadow
    {A, Role::Midlight},        // 22 3-D light
    {A, Role::ToolTipText},     // 23 tooltip text
    {A, Role::ToolTipBase},     // 24 tooltip background
    {A, Role::None},            // 25 unused
    {A, Role::Link},            // 26 hot-tracked item
    {A, Role::Highlight},       // 27 active caption gradient
    {A, Role::Mid},             // 28 inactive caption gradient
    {A, Role::Highlight},       // 29 menu highlight
    {A, Role::Window},          // 30 menu bar
}};

} // namespace

Source source(int index) {
    if (index < 0 || index > kLastIndex)
        return {A, Role::None};
    return kTable[static_cast<std::size_t>(index)];
}

} // namespace SystemColors
