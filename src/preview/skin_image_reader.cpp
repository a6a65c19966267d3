#include "preview/skin_image_reader.h"

#include "document/regular_file.h"

#include <array>
#include <cstring>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace SkinImageReader {

namespace {

// The BMP reader fills in rows a cut-short file lacks instead of failing.
// For the uncompressed kinds the header tells how long the file must be.
bool bmpIsCut(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.read(54);
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return false; // the reader itself refuses it
    std::array<uchar, 54> h{};
    std::memcpy(h.data(), bytes.constData(), h.size());
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(h.data() + at); };
    const auto i32 = [&](int at) { return qFromLittleEndian<qint32>(h.data() + at); };
    const quint32 headerSize = u32(14);
    const quint32 compression = u32(30);
    if (headerSize < 40 || (compression != 0 && compression != 3))
        return false;
    const qint64 width = i32(18);
    const qint64 height = i32(22);
    const qint64 bits = qFromLittleEndian<quint16>(h.data() + 28);
    const qint64 stride = (width * bits + 31) / 32 * 4;
    const qint64 need = qint64(u32(10)) + stride * (height < 0 ? -height : height);
    return file.size() < need;
}

// The size the reader's header gives, or an invalid size when it is no
// picture, too large, or a BMP shorter than its header says.
QSize checkedSize(QImageReader& reader, const QString& path) {
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0 || size.width() > kMaxSide ||
        size.height() > kMaxSide)
        return {};
    if (reader.format() == "bmp" && bmpIsCut(path))
        return {};
    return size;
}

} // namespace

QSize probe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return checkedSize(reader, path);
}

QImage read(const QString& path, QImage::Format format) {
    if (!regularFileCheck(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!checkedSize(reader, path).isValid())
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
