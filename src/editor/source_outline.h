#pragma once

#include "document/skin_line_index.h"

#include <cstdint>
#include <optional>
#include <QStringList>
#include <vector>

// What each line of a skin's text is to the device's reader: the entry of a
// key, a shared background, a comment, a section's header, or a line it
// passes over (an unknown key, a second entry of a key, a line outside the
// five sections).  The Source pane colours lines by it and finds a member's
// line with it.
class SourceOutline {
public:
    enum class Kind : std::uint8_t { Empty, Comment, Header, Entry, Background, Ignored };
    using Key = SkinLineIndex::Key;

    // The lines must stay as they are while the outline is used.
    explicit SourceOutline(const QStringList& lines);

    Kind kindOf(int line) const;
    // The key whose entry `line` is.
    std::optional<Key> keyAt(int line) const;
    // Which shared background `line` is, from 0, or -1.
    int backgroundAt(int line) const;

    // The line (from 0) of the key's entry, or of shared background
    // `index`; -1 when the text has none.
    int lineOf(Key key) const;
    int backgroundLine(int index) const;

private:
    static constexpr std::int8_t kNone = -1;
    static constexpr std::int8_t kBackground = SkinLineIndex::kKeyCount;

    const QStringList& lines_;
    SkinLineIndex index_;
    std::vector<std::int8_t> roles_; // per line: a key, kBackground or kNone
};
