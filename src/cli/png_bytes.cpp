/*
 * Builds a PNG in memory from three chunks: header, pixel data and end mark. The picture is
 * converted to a fixed byte order, filteredRows lays out its rows, deflated packs them, and
 * putChunk frames each part with its length and checksum. An empty array means failure, which no
 * finished result can be mistaken for, as it begins with the signature.
 */
#include "cli/png_bytes.h"

#include <cstring>
#include <QtEndian>
#include <zlib.h>

namespace {

// The length counts the data alone, while the checksum covers type and data: for IEND the length
// is 0 and the checksum runs over 4 bytes.
void putChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    char length[4];
    qToBigEndian(static_cast<quint32>(data.size()), length);
    out.append(length, 4);
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    // Taken after both appends, because an append may move the buffer and leave an earlier pointer
    // dangling.
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    char crc[4];
    qToBigEndian(static_cast<quint32>(
                     crc32(crc32(0, nullptr, 0), typed, static_cast<uInt>(out.size() - start))),
                 crc);
    out.append(crc, 4);
}

// Every row after its filter byte: 2, each byte less the byte above it (the
// first row as it is).  Of the fixed filters it packs the preview's pictures
// best.
QByteArray filteredRows(const QImage& picture, int bytesPerPixel) {
    const auto rowBytes = static_cast<qsizetype>(picture.width()) * bytesPerPixel;
    QByteArray rows((rowBytes + 1) * picture.height(), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are fetched one by one because QImage pads scan lines to 4 bytes: an RGB row 3
        // pixels wide takes 12 bytes there but only 9 here.
        const uchar* in = picture.constScanLine(y);
        *out++ = 2;
        if (y == 0) {
            std::memcpy(out, in, static_cast<std::size_t>(rowBytes));
            out += rowBytes;
            continue;
        }
        // The difference wraps modulo 256, as the filter expects: 10 below 12 gives 254.
        const uchar* above = picture.constScanLine(y - 1);
        for (qsizetype i = 0; i < rowBytes; ++i)
            *out++ = static_cast<uchar>(in[i] - above[i]);
    }
    return rows;
}

QByteArray deflated(const QByteArray& raw) {
    // size goes in as the room available, the worst case for this input, and comes back as the
    // bytes used.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.constData()), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

} // namespace

QByteArray pngBytes(const QImage& picture) {
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels =
        picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QByteArray data = deflated(filteredRows(pixels, alpha ? 4 : 3));
    if (data.isEmpty())
        return {};

    QByteArray header(13, '\0');
    qToBigEndian(static_cast<quint32>(pixels.width()), header.data());
    qToBigEndian(static_cast<quint32>(pixels.height()), header.data() + 4);
    header[8] = 8;             // bits a channel
    header[9] = alpha ? 6 : 2; // RGBA or RGB; no compression, filter or interlace choice
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", data);
    putChunk(out, "IEND", QByteArray());
    return out;
}
