/*
 * Finds a picture by path and format in a list ordered by last use, decodes it on a miss or a
 * changed stamp, and gathers failures until takeUnreadable empties them.
 */
#include "preview/picture_cache.h"

#include <algorithm>
#include <utility>

SkinImageReader::Picture PictureCache::read(const QString& path, QImage::Format format) {
    // Taken before decoding, so a file replaced meanwhile is kept under its old stamp and read
    // again next time.
    const FileStamp stamp = FileStamp::of(path);
    const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.path == path && e.format == format;
    });
    if (kept != entries_.end()) {
        if (stamp.valid && kept->stamp == stamp) {
            // Moves the hit to the back, leaving the least recently used entry at the front, where
            // a full cache drops it.
            std::rotate(kept, kept + 1, entries_.end());
            return entries_.back().picture;
        }
        entries_.erase(kept);
    }
    SkinImageReader::Picture picture = decode(path, format);
    // What is not there now may be there the next time.
    if (!stamp.valid || capacity_ == 0)
        return picture;
    if (entries_.size() >= capacity_)
        entries_.erase(entries_.begin());
    entries_.push_back(Entry{path, format, stamp, picture});
    return picture;
}

SkinImageReader::Picture PictureCache::decode(const QString& path, QImage::Format format) {
    ++decodes_;
    SkinImageReader::Picture p = SkinImageReader::readPicture(path, format);
    if (p.fault != SkinImageReader::Fault::None)
        unreadable_.push_back({path, p.fault});
    return p;
}

std::vector<SkinImageReader::Unreadable> PictureCache::takeUnreadable() {
    return std::exchange(unreadable_, {});
}
