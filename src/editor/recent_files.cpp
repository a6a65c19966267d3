/*
 * Edits a fixed-size array of paths in place and writes the whole array back after each change;
 * load() has to run first, or the first change overwrites the stored list.
 */
#include "editor/recent_files.h"

#include <algorithm>

void RecentFileList::load() {
    entries_ = readRecentFiles(store_);
}

bool RecentFileList::AddToMRU(const QString& path) {
    if (std::find(entries_.begin(), entries_.end(), path) != entries_.end())
        return false;
    // Shifting from the back drops the oldest entry: a, b, c, d becomes n, a, b, c.
    std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
    entries_[0] = path;
    store();
    return true;
}

bool RecentFileList::remove(const QString& path) {
    const auto it = std::find(entries_.begin(), entries_.end(), path);
    if (path.isEmpty() || it == entries_.end())
        return false;
    std::move(it + 1, entries_.end(), it);
    entries_.back().clear();
    store();
    return true;
}

QString RecentFileList::entry(int i) const {
    return i >= 1 && i <= int(entries_.size()) ? entries_[std::size_t(i - 1)] : QString();
}

bool RecentFileList::isEmpty() const {
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const QString& e) { return e.isEmpty(); });
}

void RecentFileList::store() {
    stored_ = writeRecentFiles(store_, entries_);
}
