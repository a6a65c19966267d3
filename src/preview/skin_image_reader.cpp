#include "preview/skin_image_reader.h"

#include <QImageReader>

namespace SkinImageReader {

QImage read(const QString& path, QImage::Format format) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || size.width() > kMaxSide ||
        size.height() > kMaxSide)
        return {};
    // A header may lie about the size; the reader's own limit (in megabytes)
    // stops a decoder that would allocate more than the checked size needs.
    reader.setAllocationLimit(static_cast<int>(qint64(kMaxSide) * kMaxSide * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide)
        return {};
    return image.convertToFormat(format);
}

} // namespace SkinImageReader
