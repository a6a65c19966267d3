#pragma once

#include "document/file_stamp.h"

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

    // The picture of the file at path in `format`, or a null image when it
    // cannot be read as a picture.
    QImage picture(const QString& path, QImage::Format format);

    // How many times a file was decoded; lets tests see the cache work.
    int decodeCount() const { return decodes_; }

private:
    struct Entry {
        QString path;
        QImage::Format format = QImage::Format_Invalid;
        FileStamp stamp;
        QImage image;
    };

    std::size_t capacity_;
    std::vector<Entry> entries_; // the one used last at the back
    int decodes_ = 0;
};
