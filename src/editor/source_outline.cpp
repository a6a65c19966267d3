/*
 * Sorts the lines of a skin's text into kinds once, in the constructor, and then answers lookups
 * both ways between lines and keys or shared backgrounds. The index numbers lines from 1 while
 * callers here count from 0, so one is added or taken off wherever the two meet. The text is held
 * by reference and read again by kindOf, so the list must outlive the outline and stay unchanged.
 */
#include "editor/source_outline.h"

#include <algorithm>

SourceOutline::SourceOutline(const QStringList& lines)
    : lines_(lines), index_(std::span<const QString>(lines.constData(), std::size_t(lines.size()))),
      roles_(std::size_t(lines.size()), kNone) {
    for (int k = 0; k < SkinLineIndex::kKeyCount; ++k)
        if (const SkinLineIndex::Line* entry = index_.entry(Key(k)))
            roles_[std::size_t(entry->number - 1)] = std::int8_t(k);
    for (const SkinLineIndex::Line& line : index_.backgroundLines())
        roles_[std::size_t(line.number - 1)] = kBackground;
}

SourceOutline::Kind SourceOutline::kindOf(int line) const {
    const QString& text = lines_[line];
    if (text.isEmpty())
        return Kind::Empty;
    if (text.startsWith(u"//"))
        return Kind::Comment;
    const std::int8_t role = roles_[std::size_t(line)];
    if (role == kBackground)
        return Kind::Background;
    if (role != kNone)
        return Kind::Entry;
    return text.front() == u'[' ? Kind::Header : Kind::Ignored;
}

std::optional<SourceOutline::Key> SourceOutline::keyAt(int line) const {
    const std::int8_t role = roles_[std::size_t(line)];
    if (role == kNone || role == kBackground)
        return std::nullopt;
    return Key(role);
}

int SourceOutline::backgroundAt(int line) const {
    const std::vector<SkinLineIndex::Line>& all = index_.backgroundLines();
    const auto it = std::lower_bound(all.begin(), all.end(), line + 1,
                                     [](const auto& l, int number) { return l.number < number; });
    return it != all.end() && it->number == line + 1 ? int(it - all.begin()) : -1;
}

int SourceOutline::lineOf(Key key) const {
    const SkinLineIndex::Line* entry = index_.entry(key);
    return entry ? entry->number - 1 : -1;
}

int SourceOutline::backgroundLine(int index) const {
    const std::vector<SkinLineIndex::Line>& all = index_.backgroundLines();
    return index >= 0 && index < int(all.size()) ? all[std::size_t(index)].number - 1 : -1;
}
