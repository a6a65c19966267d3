#include "preview/strip_cache.h"

#include "preview/skin_image_reader.h"

#include <QFileInfo>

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
            e.image = SkinImageReader::read(path, QImage::Format_RGB32);
            ++decodes_;
        }
        return e.image;
    }
    if (entries_.size() >= kCapacity)
        entries_.erase(entries_.begin());
    entries_.push_back(
        Entry{path, size, modified, SkinImageReader::read(path, QImage::Format_RGB32)});
    ++decodes_;
    return entries_.back().image;
}
