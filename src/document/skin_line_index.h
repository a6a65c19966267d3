#pragma once

#include "document/skin_text.h"

#include <array>
#include <cstdint>
#include <limits>
#include <QString>
#include <span>
#include <vector>

// The reader's lines filed in one pass as the text is split: the header of
// each section, the entry of each key the reader looks for, and every shared
// background line.  A key is looked for from its section's first header down
// to the next line that opens a section; its first line there is its entry.
class SkinLineIndex {
public:
    using Line = SkinText::NumberedLine;

    enum class Section { Name, Bitmaps, Areas, Text, MainText };
    static constexpr int kSectionCount = 5;

    enum class Key {
        SkinName,
        NbrBackgroundAll,
        BackgroundLaunch,
        BackgroundAgenda,
        BackgroundEmail,
        BackgroundTasks,
        BackgroundMyGlance,
        ImagesToolbar,
        ImagesSecondBar,
        ImagesPOOM,
        ImagesPageSelect,
        Toolbar1,
        Toolbar2,
        PageSelect,
        OptionBtn,
        Main,
        Tool1Agenda,
        Tool1Mail,
        Tool1Tasks,
        Tool1Launcher,
        Tool1MyGlance,
        Date,
        Toolbar,
        ColorNormalText,
        ColorAgendaText,
        ColorMailText,
        ColorTasksText,
        ColorLauncherText,
        ColorMyGlanceText,
        ColorHeadingText,
        ColorHighPriorityText,
        ColorLowPriorityText,
    };
    static constexpr int kKeyCount = 32;
    // One bit per key, by its number in Key.
    using KeySet = std::uint64_t;
    static_assert(kKeyCount <= std::numeric_limits<KeySet>::digits, "a bit for every key");

    // How the value on a key's line is laid out.
    enum class Shape {
        Plain,    // text up to the next "=" (names, the background count)
        Strip,    // file name, cell width, cell height
        Rect,     // left, top, right, bottom
        Caption,  // location, alignment, font and colour
        ColorSet, // up to four colours
        Color,
    };

    // The key the shared backgrounds are listed under in [Bitmaps], a line
    // each, wherever the line stands; it is none of the keys above.
    static constexpr QStringView kBackgroundListKey = u"BackgroundAll";

    // Comment lines and empty lines are left out, and "~~" inside a line
    // breaks it, as the device's own reader does.
    explicit SkinLineIndex(const QString& text);
    // The same for a text held as its lines (an editor's), which must stay
    // as they are while the index is used.
    explicit SkinLineIndex(std::span<const QString> lines);

    // The key as the file spells it, its section and its value's shape.
    static QStringView keyName(Key key);
    static Section sectionOf(Key key);
    static Shape shapeOf(Key key);
    // The section's header as the editor writes it, "[Name]" and so on.
    static QStringView sectionHeader(Section section);
    // The key of that spelling (letter case included), or -1.
    static int keyNamed(QStringView name);
    // The keys of `section` (one bit each, by their number in Key) whose
    // first letter, in lower case, is `first`; with a section of -1, the
    // keys of every section.
    static KeySet keysStartingWith(int section, char16_t first);
    // The section a line opens by its start, "[Name]" and so on without
    // regard to case, or -1.
    static int sectionOpenedBy(QStringView line);

    bool hasSection(Section s) const { return headers_[index(s)]; }
    // Whether a line after the section's header opens another section, so
    // that a search for one of its keys stops there rather than at the end.
    bool sectionEndsAtHeader(Section s) const { return endsAtHeader_[index(s)]; }

    // The key's entry, or nullptr when its section or its line is missing.
    const Line* entry(Key key) const;

    // Every line of the file that starts with "BackgroundAll", in order.
    const std::vector<Line>& backgroundLines() const { return backgrounds_; }

    // False when the file has no "~": its lines are the file's own.
    bool hadTildes() const { return hadTildes_; }

private:
    static int index(Section s) { return static_cast<int>(s); }
    void take(QStringView line, int number);
    void openSection(QStringView line);

    QString text_; // the characters the lines point into
    bool hadTildes_ = false;
    std::array<bool, kSectionCount> headers_{};
    std::array<bool, kSectionCount> endsAtHeader_{};
    int current_ = -1; // the section whose first header opened the lines being read
    std::array<Line, kKeyCount> entries_{};
    KeySet found_ = 0;
    std::vector<Line> backgrounds_;
};
