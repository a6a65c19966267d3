#include "document/line_changes.h"

#include <algorithm>
#include <cstdint>
#include <QHash>
#include <unordered_map>

namespace {

// Pieces up to this many line pairs are compared in full (their longest
// common run of lines).  A larger one that differs in a few lines is walked
// along its diagonals (Myers' way), for at most so many lines changed;
// anything else is split at lines that occur once.
constexpr qint64 kMaxTableCells = 1 << 16;
constexpr int kMaxWalkedChanges = 64;

struct Piece {
    int a0, a1; // earlier lines [a0, a1)
    int b0, b1; // new lines [b0, b1)
};

class Matcher {
public:
    Matcher(std::span<const QStringView> a, std::span<const QStringView> b,
            std::vector<int>& beforeOf)
        : a_(a), b_(b), beforeOf_(beforeOf) {}

    void run() {
        // The common start and end, most of a text against its update, are
        // matched before any line is hashed: only the lines between them are.
        Piece whole{0, int(a_.size()), 0, int(b_.size())};
        while (whole.a0 < whole.a1 && whole.b0 < whole.b1 &&
               a_[std::size_t(whole.a0)] == b_[std::size_t(whole.b0)])
            match(whole.a0++, whole.b0++);
        while (whole.a0 < whole.a1 && whole.b0 < whole.b1 &&
               a_[std::size_t(whole.a1 - 1)] == b_[std::size_t(whole.b1 - 1)])
            match(--whole.a1, --whole.b1);
        hashA_ = hashes(a_, whole.a0, whole.a1);
        hashB_ = hashes(b_, whole.b0, whole.b1);
        std::vector<Piece> work{whole};
        while (!work.empty()) {
            const Piece p = work.back();
            work.pop_back();
            take(p, work);
        }
    }

private:
    // The hashes of lines [from, to); the others are never looked at.
    static std::vector<size_t> hashes(std::span<const QStringView> lines, int from, int to) {
        std::vector<size_t> h(lines.size());
        for (int i = from; i < to; ++i)
            h[std::size_t(i)] = qHash(lines[std::size_t(i)]);
        return h;
    }

    bool same(int i, int j) const {
        return hashA_[std::size_t(i)] == hashB_[std::size_t(j)] &&
               a_[std::size_t(i)] == b_[std::size_t(j)];
    }
    void match(int i, int j) { beforeOf_[std::size_t(j)] = i; }

    void take(Piece p, std::vector<Piece>& work) {
        while (p.a0 < p.a1 && p.b0 < p.b1 && same(p.a0, p.b0))
            match(p.a0++, p.b0++);
        while (p.a0 < p.a1 && p.b0 < p.b1 && same(p.a1 - 1, p.b1 - 1))
            match(--p.a1, --p.b1);
        if (p.a0 == p.a1 || p.b0 == p.b1)
            return;
        if (qint64(p.a1 - p.a0) * (p.b1 - p.b0) <= kMaxTableCells)
            compareInFull(p);
        else if (!walkFewChanges(p))
            splitAtUniqueLines(p, work);
    }

    // The shortest way from the start of both sides to their end, going
    // down each diagonal as far as the lines agree; false when it takes more
    // than kMaxWalkedChanges lines added or removed.  Each step keeps, for
    // each diagonal, how far along it the way got.
    bool walkFewChanges(const Piece& p) {
        const int n = p.a1 - p.a0;
        const int m = p.b1 - p.b0;
        const int most = std::min(kMaxWalkedChanges, n + m);
        const int offset = most + 1;
        std::vector<int> far(std::size_t(2 * most + 3), 0);
        std::vector<std::vector<int>> steps;
        for (int d = 0; d <= most; ++d) {
            steps.push_back(far);
            for (int k = -d; k <= d; k += 2) {
                const auto at = [offset](int diagonal) { return std::size_t(diagonal + offset); };
                int x = k == -d || (k != d && far[at(k - 1)] < far[at(k + 1)]) ? far[at(k + 1)]
                                                                               : far[at(k - 1)] + 1;
                int y = x - k;
                while (x < n && y < m && same(p.a0 + x, p.b0 + y)) {
                    ++x;
                    ++y;
                }
                far[at(k)] = x;
                if (x >= n && y >= m) {
                    walkBack(p, steps, offset);
                    return true;
                }
            }
        }
        return false;
    }

    void walkBack(const Piece& p, const std::vector<std::vector<int>>& steps, int offset) {
        int x = p.a1 - p.a0;
        int y = p.b1 - p.b0;
        for (int d = int(steps.size()) - 1; d >= 0; --d) {
            const std::vector<int>& far = steps[std::size_t(d)];
            const auto at = [offset](int diagonal) { return std::size_t(diagonal + offset); };
            const int k = x - y;
            const int previous =
                k == -d || (k != d && far[at(k - 1)] < far[at(k + 1)]) ? k + 1 : k - 1;
            const int px = far[at(previous)];
            const int py = px - previous;
            while (x > px && y > py) {
                --x;
                --y;
                match(p.a0 + x, p.b0 + y);
            }
            if (d > 0) {
                x = px;
                y = py;
            }
        }
    }

    // The longest common run of lines, by the classic table.
    void compareInFull(const Piece& p) {
        const int n = p.a1 - p.a0;
        const int m = p.b1 - p.b0;
        // run[i][j]: the longest common run of a[i..] and b[j..].
        std::vector<std::uint16_t> run(std::size_t(n + 1) * std::size_t(m + 1), 0);
        const auto at = [m](int i, int j) { return std::size_t(i) * std::size_t(m + 1) + j; };
        for (int i = n - 1; i >= 0; --i)
            for (int j = m - 1; j >= 0; --j)
                run[at(i, j)] = same(p.a0 + i, p.b0 + j)
                                    ? std::uint16_t(run[at(i + 1, j + 1)] + 1)
                                    : std::max(run[at(i + 1, j)], run[at(i, j + 1)]);
        for (int i = 0, j = 0; i < n && j < m;) {
            if (same(p.a0 + i, p.b0 + j)) {
                match(p.a0 + i++, p.b0 + j++);
            } else if (run[at(i + 1, j)] >= run[at(i, j + 1)]) {
                ++i;
            } else {
                ++j;
            }
        }
    }

    // Lines found exactly once on each side, kept in order (the longest
    // such run), are matched; the pieces between them are taken in turn.
    void splitAtUniqueLines(const Piece& p, std::vector<Piece>& work) {
        struct Seen {
            int countA = 0, countB = 0;
            int lineA = -1, lineB = -1;
        };
        std::unordered_map<size_t, Seen> seen;
        seen.reserve(std::size_t(p.a1 - p.a0 + p.b1 - p.b0));
        for (int i = p.a0; i < p.a1; ++i) {
            Seen& s = seen[hashA_[std::size_t(i)]];
            ++s.countA;
            s.lineA = i;
        }
        for (int j = p.b0; j < p.b1; ++j) {
            Seen& s = seen[hashB_[std::size_t(j)]];
            ++s.countB;
            s.lineB = j;
        }
        // Pairs in the order of the earlier text; a hash shared by two
        // different lines only loses a pair.
        std::vector<std::pair<int, int>> pairs;
        for (int i = p.a0; i < p.a1; ++i) {
            const Seen& s = seen[hashA_[std::size_t(i)]];
            if (s.countA == 1 && s.countB == 1 && same(i, s.lineB))
                pairs.emplace_back(i, s.lineB);
        }
        const std::vector<std::pair<int, int>> anchors = longestIncreasingRun(pairs);
        // Without anchors the piece is taken as all changed.
        int a = p.a0;
        int b = p.b0;
        for (const auto& [i, j] : anchors) {
            work.push_back({a, i, b, j});
            match(i, j);
            a = i + 1;
            b = j + 1;
        }
        if (!anchors.empty())
            work.push_back({a, p.a1, b, p.b1});
    }

    // The longest run of pairs whose new lines rise, by patience sorting.
    static std::vector<std::pair<int, int>>
    longestIncreasingRun(const std::vector<std::pair<int, int>>& pairs) {
        std::vector<int> tops;     // index into pairs of the top of each pile
        std::vector<int> previous; // the pair below each one in its run
        previous.reserve(pairs.size());
        for (int k = 0; k < int(pairs.size()); ++k) {
            const int line = pairs[std::size_t(k)].second;
            const auto pile =
                std::lower_bound(tops.begin(), tops.end(), line, [&pairs](int top, int value) {
                    return pairs[std::size_t(top)].second < value;
                });
            previous.push_back(pile == tops.begin() ? -1 : *(pile - 1));
            if (pile == tops.end())
                tops.push_back(k);
            else
                *pile = k;
        }
        std::vector<std::pair<int, int>> run;
        for (int k = tops.empty() ? -1 : tops.back(); k >= 0; k = previous[std::size_t(k)])
            run.push_back(pairs[std::size_t(k)]);
        std::reverse(run.begin(), run.end());
        return run;
    }

    std::span<const QStringView> a_;
    std::span<const QStringView> b_;
    std::vector<size_t> hashA_;
    std::vector<size_t> hashB_;
    std::vector<int>& beforeOf_;
};

} // namespace

LineChanges::LineChanges(std::span<const QStringView> before, std::span<const QStringView> after)
    : beforeOf_(after.size(), -1), afterOf_(before.size(), -1) {
    Matcher(before, after, beforeOf_).run();
    for (int j = 0; j < int(beforeOf_.size()); ++j)
        if (beforeOf_[std::size_t(j)] >= 0)
            afterOf_[std::size_t(beforeOf_[std::size_t(j)])] = j;
}

int LineChanges::placeOf(int beforeLine) const {
    for (int i = beforeLine; i >= 0; --i)
        if (const int kept = afterOf(i); kept >= 0)
            return i == beforeLine ? kept : std::min(kept + 1, std::max(afterCount() - 1, 0));
    return 0;
}

bool LineChanges::removedBefore(int afterLine) const {
    const int kept = beforeOf(afterLine);
    if (kept <= 0 || afterOf(kept - 1) >= 0)
        return false;
    // A new line in the gap took the old one's place: that is a change.
    return afterLine == 0 || beforeOf(afterLine - 1) >= 0;
}
