#include "check/skin_keys.h"

#include "document/skin_members.h"
#include "document/skin_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace SkinKeys {

namespace {

using Section = SkinLineIndex::Section;

// What a line holds: the one member kept on it, or the group its members
// share.  The plain colours give way to the all-views set they are kept as.
QString memberOfLine(SkinLineIndex::Key key) {
    std::vector<const SkinMember*> held;
    for (const SkinMember& m : skinMembers())
        if (m.key == key && m.storedAs.isEmpty())
            held.push_back(&m);
    if (held.empty())
        return QString();
    const QString& group = held.front()->group;
    const bool oneGroup = !group.isEmpty() && std::all_of(held.begin(), held.end(), [&](auto* m) {
        return m->group == group;
    });
    return held.size() > 1 && oneGroup ? group : held.front()->name;
}

struct Table {
    std::array<QStringView, SkinLineIndex::kSectionCount> sections;
    std::vector<Key> keys;
    // Each member of the table with the index in keys of its line.
    std::vector<std::pair<QString, int>> members;

    Table() {
        for (int s = 0; s < SkinLineIndex::kSectionCount; ++s) {
            const QStringView header = SkinLineIndex::sectionHeader(static_cast<Section>(s));
            sections[static_cast<std::size_t>(s)] = header.mid(1, header.size() - 2);
        }
        std::array<int, SkinLineIndex::kKeyCount> indexOf{};
        int list = -1;
        for (int k = 0; k < SkinLineIndex::kKeyCount; ++k) {
            const auto key = static_cast<SkinLineIndex::Key>(k);
            indexOf[static_cast<std::size_t>(k)] = static_cast<int>(keys.size());
            keys.push_back({sectionName(SkinLineIndex::sectionOf(key)), SkinLineIndex::keyName(key),
                            memberOfLine(key), SkinLineIndex::shapeOf(key)});
            // The list is written right after its count.
            if (key == SkinLineIndex::Key::NbrBackgroundAll) {
                list = static_cast<int>(keys.size());
                keys.push_back({sectionName(Section::Bitmaps), SkinLineIndex::kBackgroundListKey,
                                QString(), Shape::Plain, true});
            }
        }
        for (const SkinMember& m : skinMembers()) {
            const int at = m.kind == MemberKind::List ? list
                           : m.key                    ? indexOf[static_cast<std::size_t>(*m.key)]
                                                      : -1;
            if (m.kind == MemberKind::List)
                keys[static_cast<std::size_t>(list)].member = m.name;
            members.push_back({m.name, at});
        }
    }

    QStringView sectionName(Section s) const { return sections[static_cast<std::size_t>(s)]; }
};

const Table& table() {
    static const Table t;
    return t;
}

} // namespace

std::span<const QStringView> sections() {
    return table().sections;
}

std::span<const Key> keys() {
    return table().keys;
}

int keyNamed(QStringView word) {
    const std::vector<Key>& all = table().keys;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const QStringView key = all[static_cast<std::size_t>(i)].key;
        if (word.size() == key.size() && SkinText::startsWithNoCase(word, key))
            return i;
    }
    return -1;
}

int keyOfMember(const QString& member) {
    // A member of the table, or a group of members named as a whole.
    for (const auto& [name, key] : table().members)
        if (name == member)
            return key;
    for (const Key& key : table().keys)
        if (key.member == member)
            return static_cast<int>(&key - table().keys.data());
    return -1;
}

} // namespace SkinKeys
