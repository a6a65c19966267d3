#pragma once

#include <QStringList>
#include <utility>
#include <vector>

// The entries two lists share in order, as a diff keeps them: a pair (i, j)
// for each entry a[i] kept as b[j], both rising.  Entries compare exactly.
// A stretch the lists share at their start or end is kept whole; what lies
// between is matched in full while it is small, and a large one that shares
// little is split at the entries found once in each list (as patience diff
// does), so the work stays near linear in the lists' length.
namespace LineMatch {

std::vector<std::pair<int, int>> commonEntries(const QStringList& a, const QStringList& b);

} // namespace LineMatch
