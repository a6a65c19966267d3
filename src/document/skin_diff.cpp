#include "document/skin_diff.h"

#include "document/author_lines.h"
#include "document/glanceway.h"
#include "document/line_match.h"
#include "document/skin_members.h"

#include <algorithm>

namespace SkinDiff {

namespace {

// The count says nothing of its own: a file read gives it as the list's
// length, and a change of the list makes it the highest entry's number
// (AddBackground); a save writes the length.
bool countFollowsList(const CGlanceway& skin) {
    const qsizetype count = skin.BackgroundCountMarker();
    const qsizetype size = skin.Backgrounds().size();
    return count < 0 ? size == 0 : count == size || count == size - 1;
}

} // namespace

std::vector<MemberChange> members(const CGlanceway& a, const CGlanceway& b) {
    std::vector<MemberChange> changes;
    for (const SkinMember& m : skinMembers()) {
        if (m.kind == MemberKind::List)
            continue;
        if (m.kind == MemberKind::ListCount && countFollowsList(a) && countFollowsList(b))
            continue;
        QString valueA = m.valueText(a);
        QString valueB = m.valueText(b);
        if (valueA != valueB)
            changes.push_back({&m, std::move(valueA), std::move(valueB)});
    }
    // The plain colours stand before the sets that keep them.
    std::vector<MemberChange> told;
    for (MemberChange& c : changes) {
        const bool twin = std::any_of(told.begin(), told.end(), [&c](const MemberChange& plain) {
            return plain.member->storedAs == c.member->name && plain.a == c.a && plain.b == c.b;
        });
        if (!twin)
            told.push_back(std::move(c));
    }
    return told;
}

std::vector<ListChange> backgrounds(const QStringList& a, const QStringList& b) {
    std::vector<bool> keptA(std::size_t(a.size()), false);
    std::vector<bool> keptB(std::size_t(b.size()), false);
    for (const auto& [i, j] : LineMatch::commonEntries(a, b)) {
        keptA[std::size_t(i)] = true;
        keptB[std::size_t(j)] = true;
    }
    // B's entries not kept, by name, in order: a removed entry of the same
    // name was moved there.
    std::vector<int> addedB;
    for (int j = 0; j < int(b.size()); ++j)
        if (!keptB[std::size_t(j)])
            addedB.push_back(j);

    std::vector<ListChange> removed;
    std::vector<ListChange> placed;
    for (int i = 0; i < int(a.size()); ++i) {
        if (keptA[std::size_t(i)])
            continue;
        const auto to =
            std::find_if(addedB.begin(), addedB.end(), [&](int j) { return b[j] == a[i]; });
        if (to == addedB.end()) {
            removed.push_back({ListChange::Kind::Removed, a[i], i, -1});
        } else {
            placed.push_back({ListChange::Kind::Moved, a[i], i, *to});
            addedB.erase(to);
        }
    }
    for (int j : addedB)
        placed.push_back({ListChange::Kind::Added, b[j], -1, j});
    std::sort(placed.begin(), placed.end(),
              [](const ListChange& x, const ListChange& y) { return x.b < y.b; });
    removed.insert(removed.end(), placed.begin(), placed.end());
    return removed;
}

std::vector<LineHunk> authorLines(const QString& fileTextA, const QString& fileTextB) {
    const std::vector<AuthorLines::Line> linesA = AuthorLines::of(fileTextA);
    const std::vector<AuthorLines::Line> linesB = AuthorLines::of(fileTextB);
    const auto texts = [](const std::vector<AuthorLines::Line>& lines) {
        QStringList t;
        t.reserve(qsizetype(lines.size()));
        for (const AuthorLines::Line& l : lines)
            t.append(l.text);
        return t;
    };
    std::vector<std::pair<int, int>> kept = LineMatch::commonEntries(texts(linesA), texts(linesB));
    // A last pair past both ends closes the final run.
    kept.emplace_back(int(linesA.size()), int(linesB.size()));

    std::vector<LineHunk> hunks;
    int i = 0;
    int j = 0;
    for (const auto& [nextA, nextB] : kept) {
        if (nextA > i || nextB > j) {
            LineHunk h;
            const auto lineOf = [](const std::vector<AuthorLines::Line>& lines, int from, int to) {
                // The run's first line, or with none the author's line before it.
                if (to > from)
                    return lines[std::size_t(from)].number;
                return from > 0 ? lines[std::size_t(from - 1)].number : 0;
            };
            h.lineA = lineOf(linesA, i, nextA);
            h.lineB = lineOf(linesB, j, nextB);
            for (int k = i; k < nextA; ++k)
                h.removed.append(linesA[std::size_t(k)].text);
            for (int k = j; k < nextB; ++k)
                h.added.append(linesB[std::size_t(k)].text);
            hunks.push_back(std::move(h));
        }
        i = nextA + 1;
        j = nextB + 1;
    }
    return hunks;
}

} // namespace SkinDiff
