/*
 * Decodes the size fields of a BMP header from raw little-endian bytes and works out where
 * uncompressed rows end. Parsing checks the length before each group of reads, because the read
 * helper checks nothing itself.
 */
#include "document/bmp_header.h"

#include <QtEndian>

namespace {

template <class T> T at(QByteArrayView bytes, int offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

} // namespace

std::optional<BmpHeader> BmpHeader::parse(QByteArrayView start) {
    constexpr int f = kFileHeaderBytes;
    if (start.size() < f + 4 || start[0] != 'B' || start[1] != 'M')
        return std::nullopt;
    BmpHeader h;
    h.dataOffset = at<std::uint32_t>(start, 10);
    h.headerSize = at<std::uint32_t>(start, f);
    // 64 bits wide, so that negating the lowest 32-bit height cannot overflow.
    std::int64_t height = 0;
    if (h.headerSize == 12) {
        // The core header: 16-bit sizes, no compression, rows bottom up.
        if (start.size() < f + 12)
            return std::nullopt;
        h.width = at<std::uint16_t>(start, f + 4);
        height = at<std::uint16_t>(start, f + 6);
        h.bits = at<std::uint16_t>(start, f + 10);
    } else {
        if (h.headerSize < 40 || start.size() < f + 40)
            return std::nullopt;
        h.width = at<std::int32_t>(start, f + 4);
        height = at<std::int32_t>(start, f + 8);
        h.bits = at<std::uint16_t>(start, f + 14);
        h.compression = at<std::uint32_t>(start, f + 16);
    }
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    return h;
}

std::optional<std::int64_t> BmpHeader::uncompressedEnd() const {
    if (compression != Rgb && compression != BitFields)
        return std::nullopt;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes.
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    return std::int64_t(dataOffset) + stride * height;
}
