#pragma once

#include <cstdint>
#include <optional>
#include <QByteArrayView>

// The fields of a BMP file's headers that say how large the picture is and
// how its rows are stored.  Authors' tools write several header versions: the
// 12-byte core header of OS/2 and the 40-, 108- and 124-byte Windows ones, and
// a negative height for rows stored top row first.
struct BmpHeader {
    enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

    static constexpr int kFileHeaderBytes = 14;
    // Enough of the file to parse: the file header and the first 40 bytes of
    // the info header (the core header is shorter).
    static constexpr int kBytesNeeded = kFileHeaderBytes + 40;

    std::uint32_t dataOffset = 0; // where the rows start
    std::uint32_t headerSize = 0; // 12, 40, 108, 124, ...
    std::int64_t width = 0;
    std::int64_t height = 0; // as a size: never negative
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = Rgb;

    // The file's header, or nothing when the bytes do not start like a BMP.
    static std::optional<BmpHeader> parse(QByteArrayView start);

    // The length the file needs for rows stored one after the other (the
    // uncompressed kinds); nothing for compressed rows, whose length only
    // reading them tells.
    std::optional<std::int64_t> uncompressedEnd() const;
};
