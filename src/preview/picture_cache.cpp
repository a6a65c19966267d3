#include "preview/picture_cache.h"

#include "preview/skin_image_reader.h"

#include <algorithm>

QImage PictureCache::picture(const QString& path, QImage::Format format) {
    const FileStamp stamp = FileStamp::of(path);
    const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.path == path && e.format == format;
    });
    if (kept != entries_.end()) {
        if (stamp.valid && kept->stamp == stamp) {
            std::rotate(kept, kept + 1, entries_.end());
            return entries_.back().image;
        }
        entries_.erase(kept);
    }
    QImage image = SkinImageReader::read(path, format);
    ++decodes_;
    // What is not there now may be there the next time.
    if (!stamp.valid || capacity_ == 0)
        return image;
    if (entries_.size() >= capacity_)
        entries_.erase(entries_.begin());
    entries_.push_back(Entry{path, format, stamp, image});
    return image;
}
