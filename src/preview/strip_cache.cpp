/*
 * Keeps decoded strips by path and decodes one again when the file's size or modification time
 * differs from the stored values. A failed read is cached too, as a null image, and its fault
 * waits in a list until takeUnreadable() empties it.
 */
#include "preview/strip_cache.h"

#include <QFileInfo>
#include <utility>

QImage StripCache::picture(const QString& path) {
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path != path)
            continue;
        Entry& e = entries_[i];
        if (e.size != size || e.modified != modified) {
            e.size = size;
            e.modified = modified;
            e.image = decode(path);
        }
        return e.image;
    }
    // A hit does not reorder entries, so a ninth path drops the one added first, even if it was
    // just used.
    if (entries_.size() >= kCapacity)
        entries_.erase(entries_.begin());
    entries_.push_back(Entry{path, size, modified, decode(path)});
    return entries_.back().image;
}

QImage StripCache::decode(const QString& path) {
    ++decodes_;
    SkinImageReader::Picture p = SkinImageReader::readPicture(path, QImage::Format_RGB32);
    if (p.fault != SkinImageReader::Fault::None)
        unreadable_.push_back({path, p.fault});
    return std::move(p.image);
}

std::vector<SkinImageReader::Unreadable> StripCache::takeUnreadable() {
    return std::exchange(unreadable_, {});
}
