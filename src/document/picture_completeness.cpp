#include "document/picture_completeness.h"

#include "document/bmp_header.h"
#include "document/regular_file.h"

#include <cstring>
#include <QFile>

namespace PictureCompleteness {

namespace {

uchar byteAt(QByteArrayView b, qsizetype i) {
    return static_cast<uchar>(b[i]);
}

// RLE rows: runs and literal groups up to the end-of-bitmap code, or until
// every row has ended.
bool rleEndsEarly(QByteArrayView b, const BmpHeader& h) {
    const bool fourBits = h.compression == BmpHeader::Rle4;
    const qsizetype n = b.size();
    qsizetype i = h.dataOffset;
    std::int64_t row = 0;
    while (row < h.height) {
        if (i + 2 > n)
            return true;
        const uchar count = byteAt(b, i);
        const uchar code = byteAt(b, i + 1);
        i += 2;
        if (count != 0)
            continue; // a run of one value
        switch (code) {
        case 0: // end of a row
            ++row;
            break;
        case 1: // end of the picture
            return false;
        case 2: // a jump right and down
            if (i + 2 > n)
                return true;
            row += byteAt(b, i + 1);
            i += 2;
            break;
        default: { // `code` pixels as they are, padded to a 16-bit boundary
            const qsizetype bytes = fourBits ? (code + 1) / 2 : code;
            i += (bytes + 1) & ~qsizetype(1);
            if (i > n)
                return true;
        }
        }
    }
    return false;
}

bool bmpEndsEarly(QByteArrayView b) {
    const std::optional<BmpHeader> h = BmpHeader::parse(b);
    if (!h)
        return false;
    if (const std::optional<std::int64_t> end = h->uncompressedEnd())
        return b.size() < *end;
    if (h->compression == BmpHeader::Rle8 || h->compression == BmpHeader::Rle4)
        return rleEndsEarly(b, *h);
    return false;
}

// Segments by their lengths; the compressed data after each scan header has
// no length, but inside it every 0xFF is followed by 0x00 or a restart
// marker, so the next other marker ends it.  A progressive file has many
// scans; the end marker comes after the last.
bool jpegEndsEarly(QByteArrayView b) {
    const qsizetype n = b.size();
    qsizetype i = 2;
    for (;;) {
        const void* ff = std::memchr(b.data() + i, 0xFF, std::size_t(n - i));
        if (ff == nullptr)
            return true;
        i = static_cast<const char*>(ff) - b.data();
        while (i < n && byteAt(b, i) == 0xFF)
            ++i;
        if (i >= n)
            return true;
        const uchar marker = byteAt(b, i++);
        if (marker == 0xD9)
            return false; // the end of the picture
        // A stuffed 0xFF of the scan data, a restart marker, and the markers
        // without a length.
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 ||
            (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return true;
        const qsizetype length = (qsizetype(byteAt(b, i)) << 8) | byteAt(b, i + 1);
        if (length < 2)
            return false; // no JPEG structure that a cut explains
        i += length;
        if (i > n)
            return true;
    }
}

// A GIF is a chain of blocks; extensions and pictures carry their data in
// sub-blocks of up to 255 bytes, ended by an empty one.
bool gifEndsEarly(QByteArrayView b) {
    const qsizetype n = b.size();
    constexpr qsizetype kScreen = 13; // signature and screen descriptor
    if (n < kScreen)
        return false;
    const auto tableBytes = [](uchar flags) {
        return (flags & 0x80) != 0 ? qsizetype(3) << ((flags & 7) + 1) : 0;
    };
    qsizetype i = kScreen + tableBytes(byteAt(b, 10));
    // Past the empty sub-block; false when the file ends first.
    const auto skipSubBlocks = [&] {
        while (i < n) {
            const uchar length = byteAt(b, i++);
            if (length == 0)
                return true;
            i += length;
        }
        return false;
    };
    bool pictureWhole = false;
    for (;;) {
        // Ending between blocks, without the trailer, loses nothing drawn
        // once a picture is whole.
        if (i >= n)
            return !pictureWhole;
        switch (byteAt(b, i++)) {
        case 0x3B: // the trailer
            return false;
        case 0x21: // an extension: its label, then sub-blocks
            ++i;
            if (!skipSubBlocks())
                return true;
            break;
        case 0x2C: { // a picture: its descriptor, colour table, code size, sub-blocks
            if (i + 9 > n)
                return true;
            i += 9 + tableBytes(byteAt(b, i + 8)) + 1;
            if (!skipSubBlocks())
                return true;
            pictureWhole = true;
            break;
        }
        default:
            return false; // not a block: no GIF structure that a cut explains
        }
    }
}

} // namespace

bool endsEarly(QByteArrayView file) {
    if (file.startsWith("BM"))
        return bmpEndsEarly(file);
    if (file.startsWith("\xFF\xD8\xFF"))
        return jpegEndsEarly(file);
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        return gifEndsEarly(file);
    return false;
}

bool fileEndsEarly(const QString& path) {
    if (!regularFileCheck(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An uncompressed BMP's header says how long it must be: its rows are
    // not read.
    const QByteArray head = file.peek(BmpHeader::kBytesNeeded);
    if (const std::optional<BmpHeader> bmp = BmpHeader::parse(head)) {
        if (const std::optional<std::int64_t> end = bmp->uncompressedEnd())
            return size < *end;
    }
    // Small files are read at once; a large one is mapped, not copied.
    constexpr qint64 kReadAtOnce = 1 << 20;
    if (size > kReadAtOnce) {
        if (const uchar* mapped = file.map(0, size)) {
            const bool early =
                endsEarly(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
            file.unmap(const_cast<uchar*>(mapped));
            return early;
        }
    }
    return endsEarly(file.readAll());
}

} // namespace PictureCompleteness
