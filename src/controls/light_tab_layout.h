#pragma once

#include <array>
#include <functional>
#include <QString>

// The arithmetic of the tab strip, apart from any painting: caption fields,
// tab positions and hit-testing.  Positions are in the strip's own
// coordinates.

inline constexpr int kMaxTabs = 10;

// Field `index` of "Tab0|Tab1|...|": the text after the index-th "|" up to
// the next one; "" for a field the string does not have.
QString captionField(const QString& captions, int index);
// A caption as it is shown: "&" marks the letter of its mnemonic and is not
// shown itself; "&&" shows one "&".
QString shownCaption(const QString& caption);
// The string with field `index` replaced by `text` (any "|" in it dropped);
// missing fields up to it are added empty.
QString withCaptionField(const QString& captions, int index, const QString& text);

struct TabLayout {
    int count = 0; // tabs shown
    std::array<int, kMaxTabs> left{};
    std::array<int, kMaxTabs> width{};

    int right(int i) const { return left[std::size_t(i)] + width[std::size_t(i)]; }
};

// Tab i is its caption's text width + 15 wide (rounded to a whole pixel);
// the first starts at 2 and each next one where the last ended.  All ten
// entries are filled; `count` says how many are shown.
TabLayout layoutTabs(const QString& captions, int count,
                     const std::function<double(const QString&)>& textWidth);

// The tab under strip position x, or -1.  Only positions right of the first
// tab's left edge and up to the last tab's right edge hit; a position exactly
// on a boundary belongs to the tab on its left.
int tabAt(const TabLayout& layout, int x);
