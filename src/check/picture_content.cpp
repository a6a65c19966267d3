/*
 * Turns a path into a Content: empty gives Missing, a null decoded image Unreadable, anything else
 * Read with ARGB32 pixels.
 */
#include "check/picture_content.h"

#include "preview/skin_image_reader.h"

namespace PictureContent {

Content of(const QString& path) {
    if (path.isEmpty())
        return {};
    QImage pixels = SkinImageReader::read(path, QImage::Format_ARGB32);
    if (pixels.isNull())
        return {Content::State::Unreadable, {}};
    return {Content::State::Read, std::move(pixels)};
}

} // namespace PictureContent
