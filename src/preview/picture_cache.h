#pragma once

#include "document/file_stamp.h"
#include "preview/skin_image_reader.h"

#include <cstddef>
#include <QImage>
#include <QString>
#include <vector>

// Decoded pictures kept while their files stay as they were, so that a redraw
// on every keystroke, a change of view or an undo step does not decode the
// same files again.  A file is read again when its stamp changes (a save
// replaces the file, an edit changes its times).  Owned by whoever owns the
// preview.
class PictureCache {
public:
    // Keeps the `capacity` pictures used last.
    explicit PictureCache(std::size_t capacity = 8) : capacity_(capacity) {}

    // The picture of the file at path in `format`, with why it could not be
    // read (a null image then).
    SkinImageReader::Picture read(const QString& path, QImage::Format format);
    QImage picture(const QString& path, QImage::Format format) { return read(path, format).image; }

    // How many times a file was decoded; lets tests see the cache work.
    int decodeCount() const { return decodes_; }

    // The files that could not be read since the last call.  A file is
    // decoded again only when it changes, so each version is told once,
    // however often the preview is drawn.
    std::vector<SkinImageReader::Unreadable> takeUnreadable();

private:
    struct Entry {
        QString path;
        QImage::Format format = QImage::Format_Invalid;
        FileStamp stamp;
        SkinImageReader::Picture picture;
    };

    SkinImageReader::Picture decode(const QString& path, QImage::Format format);

    std::size_t capacity_;
    std::vector<Entry> entries_; // the one used last at the back
    std::vector<SkinImageReader::Unreadable> unreadable_;
    int decodes_ = 0;
};
