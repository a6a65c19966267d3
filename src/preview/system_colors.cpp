#include "preview/system_colors.h"

#include <array>

namespace SystemColors {
namespace {

struct Entry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr auto A = QPalette::Active;
constexpr auto I = QPalette::Inactive;
constexpr auto D = QPalette::Disabled;

// Index -> the palette role that plays the same part in a Qt style.  Index 25
// has never named a colour; it maps to NoRole and so to black.
constexpr std::array<Entry, kLastIndex + 1> kTable{{
    {A, QPalette::Button},          // 0 scroll bar
    {A, QPalette::Dark},            // 1 desktop
    {A, QPalette::Highlight},       // 2 active caption
    {A, QPalette::Mid},             // 3 inactive caption
    {A, QPalette::Window},          // 4 menu
    {A, QPalette::Base},            // 5 window
    {A, QPalette::Shadow},          // 6 window frame
    {A, QPalette::WindowText},      // 7 menu text
    {A, QPalette::Text},            // 8 window text
    {A, QPalette::HighlightedText}, // 9 caption text
    {A, QPalette::Button},          // 10 active border
    {I, QPalette::Button},          // 11 inactive border
    {A, QPalette::Mid},             // 12 application workspace
    {A, QPalette::Highlight},       // 13 highlight
    {A, QPalette::HighlightedText}, // 14 highlighted text
    {A, QPalette::Button},          // 15 button face
    {A, QPalette::Dark},            // 16 button shadow (3-D shadow)
    {D, QPalette::Text},            // 17 grey text
    {A, QPalette::ButtonText},      // 18 button text
    {I, QPalette::HighlightedText}, // 19 inactive caption text
    {A, QPalette::Light},           // 20 button highlight (3-D highlight)
    {A, QPalette::Shadow},          // 21 3-D dark shadow
    {A, QPalette::Midlight},        // 22 3-D light
    {A, QPalette::ToolTipText},     // 23 tooltip text
    {A, QPalette::ToolTipBase},     // 24 tooltip background
    {A, QPalette::NoRole},          // 25 unused
    {A, QPalette::Link},            // 26 hot-tracked item
    {A, QPalette::Highlight},       // 27 active caption gradient
    {A, QPalette::Mid},             // 28 inactive caption gradient
    {A, QPalette::Highlight},       // 29 menu highlight
    {A, QPalette::Window},          // 30 menu bar
}};

} // namespace

QRgb Color(int index, const QPalette& palette) {
    if (index < 0 || index > kLastIndex || kTable[index].role == QPalette::NoRole)
        return qRgb(0, 0, 0);
    const Entry& e = kTable[index];
    return palette.color(e.group, e.role).rgb() | 0xFF000000u;
}

} // namespace SystemColors
