#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What a picture file shows, to tell two pictures apart by their pixels and
// not their bytes: the same picture saved again in another form (24 or 32
// bits a pixel, a palette, another header) shows the same.
namespace PictureContent {

struct Content {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    QSize size;      // when read
    QByteArray hash; // of the decoded pixels, when read

    bool operator==(const Content& other) const = default;
};

// The picture at `path`, read as the preview reads skins' pictures; an
// empty path is a picture that is missing.
Content of(const QString& path);

} // namespace PictureContent
