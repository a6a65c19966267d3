/*
 * Looks up a numbered desktop colour in the given palette. The number picks a palette role from a
 * fixed table, and the role is read from the active colour group, except for the one entry that
 * needs the disabled group. Nothing is cached, so a changed palette shows at the next call.
 */
#include "platform/system_colors.h"

#include <array>

QColor systemColor(int index, const QPalette& palette) {
    // The position in the table is the colour number, so the order must not change: entry 0 is
    // Midlight and entry 15 is Button. A new number goes at the end, with the array size raised.
    static constexpr std::array<QPalette::ColorRole, 19> kRoles = {QPalette::Midlight,
                                                                   QPalette::Link,
                                                                   QPalette::Highlight,
                                                                   QPalette::Mid,
                                                                   QPalette::Window,
                                                                   QPalette::Base,
                                                                   QPalette::Shadow,
                                                                   QPalette::WindowText,
                                                                   QPalette::Text,
                                                                   QPalette::HighlightedText,
                                                                   QPalette::Button,
                                                                   QPalette::Light,
                                                                   QPalette::Dark,
                                                                   QPalette::Highlight,
                                                                   QPalette::HighlightedText,
                                                                   QPalette::Button,
                                                                   QPalette::Dark,
                                                                   QPalette::Text,
                                                                   QPalette::ButtonText};
    // Checked before the cast below, which would turn a negative number into a huge index.
    if (index < 0 || index >= int(kRoles.size()))
        return QColor(Qt::black);
    // Numbers 8 and 17 share the Text role; only the group tells plain text from greyed text.
    const auto group = index == 17 ? QPalette::Disabled : QPalette::Active;
    return palette.color(group, kRoles[std::size_t(index)]);
}
