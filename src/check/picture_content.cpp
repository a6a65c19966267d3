#include "check/picture_content.h"

#include "preview/skin_image_reader.h"

#include <QCryptographicHash>
#include <QImage>

namespace PictureContent {

Content of(const QString& path) {
    if (path.isEmpty())
        return {};
    const QImage picture = SkinImageReader::read(path, QImage::Format_ARGB32);
    if (picture.isNull())
        return {Content::State::Unreadable, {}, {}};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A row's bytes only: what pads it to a word is no pixel.
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes));
    return {Content::State::Read, picture.size(), hash.result()};
}

} // namespace PictureContent
