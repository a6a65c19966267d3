#include "document/line_match.h"

#include <algorithm>
#include <cstdint>
#include <QHash>
#include <unordered_map>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Up to this many cells (4 MiB of lengths) a stretch is matched in full.
constexpr std::int64_t kTableCells = std::int64_t(1) << 20;

// Each entry as the number of its text, so that comparing is cheap.
struct Numbered {
    std::vector<int> a;
    std::vector<int> b;
};

Numbered numbered(const QStringList& a, const QStringList& b) {
    QHash<QString, int> ids;
    const auto number = [&ids](const QStringList& list, std::vector<int>& out) {
        out.reserve(std::size_t(list.size()));
        for (const QString& s : list) {
            auto id = ids.constFind(s);
            if (id == ids.constEnd())
                id = ids.insert(s, int(ids.size()));
            out.push_back(id.value());
        }
    };
    Numbered n;
    number(a, n.a);
    number(b, n.b);
    return n;
}

struct Stretch {
    int a0, a1, b0, b1;
};

// The longest common subsequence of a small stretch, by the usual table.
void matchInFull(const Numbered& n, const Stretch& s, Pairs& out) {
    const int rows = s.a1 - s.a0;
    const int cols = s.b1 - s.b0;
    const auto at = [cols](int i, int j) { return std::size_t(i) * std::size_t(cols + 1) + j; };
    // length[i][j]: how much a[i..] and b[j..] of the stretch share.
    std::vector<std::uint32_t> length(std::size_t(rows + 1) * std::size_t(cols + 1), 0);
    for (int i = rows - 1; i >= 0; --i)
        for (int j = cols - 1; j >= 0; --j)
            length[at(i, j)] = n.a[std::size_t(s.a0 + i)] == n.b[std::size_t(s.b0 + j)]
                                   ? length[at(i + 1, j + 1)] + 1
                                   : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
    for (int i = 0, j = 0; i < rows && j < cols;) {
        if (n.a[std::size_t(s.a0 + i)] == n.b[std::size_t(s.b0 + j)]) {
            out.emplace_back(s.a0 + i, s.b0 + j);
            ++i;
            ++j;
            continue;
        }
        const std::uint32_t skipA = length[at(i + 1, j)];
        const std::uint32_t skipB = length[at(i, j + 1)];
        // Of two ways that keep as much, the one that keeps entries nearer
        // their own places: "abc" to "cbx" keeps b, and c is what moved.
        const bool aheadInA = s.a0 + i > s.b0 + j;
        if (skipA > skipB || (skipA == skipB && !aheadInA))
            ++i;
        else
            ++j;
    }
}

// The entries found once in each side of the stretch, paired, and of those
// the longest run rising on both sides (patience sorting).
Pairs uniqueAnchors(const Numbered& n, const Stretch& s) {
    struct Seen {
        int inA = 0;
        int inB = 0;
        int whereB = 0;
    };
    std::unordered_map<int, Seen> seen;
    for (int i = s.a0; i < s.a1; ++i)
        ++seen[n.a[std::size_t(i)]].inA;
    for (int j = s.b0; j < s.b1; ++j) {
        Seen& e = seen[n.b[std::size_t(j)]];
        ++e.inB;
        e.whereB = j;
    }
    Pairs candidates;
    for (int i = s.a0; i < s.a1; ++i)
        if (const Seen& e = seen[n.a[std::size_t(i)]]; e.inA == 1 && e.inB == 1)
            candidates.emplace_back(i, e.whereB);

    // tops[k]: the candidate ending the best run of length k + 1 so far.
    std::vector<int> tops;
    std::vector<int> before(candidates.size(), -1);
    for (int c = 0; c < int(candidates.size()); ++c) {
        const int j = candidates[std::size_t(c)].second;
        const auto pile = std::lower_bound(tops.begin(), tops.end(), j, [&](int top, int value) {
            return candidates[std::size_t(top)].second < value;
        });
        if (pile != tops.begin())
            before[std::size_t(c)] = *(pile - 1);
        if (pile == tops.end())
            tops.push_back(c);
        else
            *pile = c;
    }
    Pairs anchors;
    for (int c = tops.empty() ? -1 : tops.back(); c >= 0; c = before[std::size_t(c)])
        anchors.push_back(candidates[std::size_t(c)]);
    std::reverse(anchors.begin(), anchors.end());
    return anchors;
}

} // namespace

namespace LineMatch {

std::vector<std::pair<int, int>> commonEntries(const QStringList& a, const QStringList& b) {
    const Numbered n = numbered(a, b);
    Pairs out;
    // Stretches still to match; each one's pairs are apart from the others',
    // so they are put in order once at the end.
    std::vector<Stretch> todo{{0, int(n.a.size()), 0, int(n.b.size())}};
    while (!todo.empty()) {
        Stretch s = todo.back();
        todo.pop_back();
        while (s.a0 < s.a1 && s.b0 < s.b1 && n.a[std::size_t(s.a0)] == n.b[std::size_t(s.b0)])
            out.emplace_back(s.a0++, s.b0++);
        while (s.a0 < s.a1 && s.b0 < s.b1 &&
               n.a[std::size_t(s.a1 - 1)] == n.b[std::size_t(s.b1 - 1)])
            out.emplace_back(--s.a1, --s.b1);
        if (s.a0 == s.a1 || s.b0 == s.b1)
            continue;
        if (std::int64_t(s.a1 - s.a0) * (s.b1 - s.b0) <= kTableCells) {
            matchInFull(n, s, out);
            continue;
        }
        // Nothing found once on each side: the stretch counts as replaced.
        int a0 = s.a0;
        int b0 = s.b0;
        for (const auto& [i, j] : uniqueAnchors(n, s)) {
            out.emplace_back(i, j);
            todo.push_back({a0, i, b0, j});
            a0 = i + 1;
            b0 = j + 1;
        }
        if (a0 != s.a0)
            todo.push_back({a0, s.a1, b0, s.b1});
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace LineMatch
