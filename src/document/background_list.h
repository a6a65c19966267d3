#pragma once

#include <QStringList>

namespace BackgroundList {

// The list as the skin file's reader builds it: the entries joined with "~~"
// (no separator while the joined text is still empty), then split at "~~".
// Empty entries ahead of the first non-empty one disappear, and an entry that
// holds "~~" falls into two.
QStringList rebuild(const QStringList& entries);

} // namespace BackgroundList
