#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What a picture file shows, to tell two pictures apart by their pixels and
// not their bytes: the same picture saved again in another form (24 or 32
// bits a pixel, a palette, another header) shows the same.
namespace PictureContent {

struct Content {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    // When read: the decoded pixels, in one form for every file.
    QImage pixels;

    QSize size() const { return pixels.size(); }
    // The same state and, when read, the same pixels.
    bool operator==(const Content& other) const {
        return state == other.state && pixels == other.pixels;
    }
};

// The picture at `path`, read as the preview reads skins' pictures; an
// empty path is a picture that is missing.
Content of(const QString& path);

} // namespace PictureContent
