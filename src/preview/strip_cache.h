#pragma once

#include "preview/skin_image_reader.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

// Decoded strip pictures kept between redraws, so that a redraw on every
// keystroke does not decode the same files again.  A file is read again when
// its name, size or modification time changes.  Owned by whoever owns the
// preview.
class StripCache {
public:
    // The picture of the existing file at path (RGB32), or a null image when
    // it cannot be read as a picture.
    QImage picture(const QString& path);

    // How many times a file was decoded; lets tests see the cache work.
    int decodeCount() const { return decodes_; }

    // The files that could not be read since the last call.  A file is
    // decoded again only when it changes, so each version is told once,
    // however often the preview is drawn.
    std::vector<SkinImageReader::Unreadable> takeUnreadable();

private:
    struct Entry {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QImage image;
    };
    // A few strips are in use at a time; older names drop out.
    static constexpr std::size_t kCapacity = 8;

    QImage decode(const QString& path);

    std::vector<Entry> entries_;
    std::vector<SkinImageReader::Unreadable> unreadable_;
    int decodes_ = 0;
};
