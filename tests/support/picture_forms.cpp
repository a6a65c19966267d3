/*
 * Encodes a QImage as BMP, GIF or JPEG bytes in memory. indexed() turns the picture into a palette
 * and rows of indices, which the paletted BMP rows, the RLE groups and the GIF codes are made
 * from. bmp() and gif() write headers and data byte by byte through Bytes, while jpeg() hands the
 * coding to Qt. variants() and cutShort() run these encoders over fixed lists of forms and return
 * named results. Too many colours for a BMP palette, or a failed JPEG write, throws
 * std::runtime_error.
 */
#include "support/picture_forms.h"

#include <algorithm>
#include <array>
#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <stdexcept>

namespace testpictures {

namespace {

// gif() looks this colour up in the palette to find the transparent entry.
constexpr QRgb kPurple = qRgb(128, 0, 128);

// Twelve colours fit the sixteen palette entries of the 4-bit forms. picture() picks from them
// modulo 12, so the count here and the divisor there must agree.
const QRgb kColours[] = {
    qRgb(0, 0, 0),     qRgb(248, 248, 248), kPurple,           qRgb(8, 96, 200),
    qRgb(200, 40, 16), qRgb(64, 176, 72),   qRgb(240, 200, 0), qRgb(40, 40, 120),
    qRgb(136, 8, 136), qRgb(16, 232, 232),  qRgb(96, 64, 32),  qRgb(176, 176, 176),
};

// Little-endian writing into a growing byte array.
struct Bytes {
    QByteArray b;
    // Keeps the low eight bits only, which lets u16() and u32() pass the whole value and shift.
    // u16(0x1234) appends 34 and then 12.
    void u8(unsigned v) { b.append(char(v & 0xFF)); }
    void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(quint32 v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void zeros(int n) { b.append(n, '\0'); }
    // Pads by the length of the whole array, not of the row. This works for BMP rows because they
    // start in an empty array and each earlier row already ends on a multiple of four.
    void pad4() {
        while (b.size() % 4 != 0)
            u8(0);
    }
};

// The distinct colours of the picture, in the order they appear, and each
// pixel's index among them.
struct Indexed {
    QList<QRgb> palette;
    std::vector<std::vector<int>> rows;
};

// Pixels A B A give the palette A, B and the row 0 1 0. The search is linear, which suits pictures
// of few colours.
Indexed indexed(const QImage& picture) {
    Indexed out;
    for (int y = 0; y < picture.height(); ++y) {
        std::vector<int> row;
        for (int x = 0; x < picture.width(); ++x) {
            // Forcing the alpha to opaque gives pixels that differ only in alpha one entry, and
            // lets kPurple be found by a plain comparison.
            const QRgb c = picture.pixel(x, y) | 0xFF000000;
            qsizetype k = out.palette.indexOf(c);
            if (k < 0) {
                k = out.palette.size();
                out.palette.append(c);
            }
            row.push_back(int(k));
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

// Runs of two or more as (count, value); other stretches of three or more in
// absolute mode, padded to 16 bits; a row ends with (0, 0).
void rleRow(Bytes& out, const std::vector<int>& row, bool fourBits) {
    const int n = int(row.size());
    const int most = 254; // also even, so that nibbles pair up
    // Length of the run starting at i: at least 1, and at most 254 so that it fits the count byte.
    // A longer run continues in a further group.
    auto runAt = [&](int i) {
        int k = 1;
        while (i + k < n && row[i + k] == row[i] && k < most)
            ++k;
        return k;
    };
    int i = 0;
    while (i < n) {
        // The 8-bit row 5 5 5 7 becomes 03 05, 01 07 and the row end 00 00. With four bits the
        // value byte holds the index in both halves: 03 55, 01 70, 00 00.
        const int run = runAt(i);
        if (run >= 2) {
            out.u8(unsigned(run));
            out.u8(fourBits ? unsigned(row[i] << 4 | row[i]) : unsigned(row[i]));
            i += run;
            continue;
        }
        int end = i + 1;
        // Extends the stretch up to the next pixel that starts a run, so that the run gets a group
        // of its own.
        while (end < n && end - i < most && runAt(end) < 2)
            ++end;
        const int count = end - i;
        // After a zero byte, the values 0, 1 and 2 mean end of row, end of picture and a move. A
        // stretch of one or two pixels therefore cannot use absolute mode and is written as runs
        // of one.
        if (count < 3) {
            for (int k = i; k < end; ++k) {
                out.u8(1);
                out.u8(fourBits ? unsigned(row[k] << 4) : unsigned(row[k]));
            }
        } else {
            out.u8(0);
            out.u8(unsigned(count));
            // Only the pixel bytes decide the padding. Indices 1 2 3 give 00 03 01 02 03 00 in 8
            // bits, with one padding byte, but 00 03 12 30 in 4 bits, with none.
            const int start = out.b.size();
            for (int k = i; k < end; k += fourBits ? 2 : 1) {
                if (fourBits)
                    out.u8(unsigned(row[k] << 4 | (k + 1 < end ? row[k + 1] : 0)));
                else
                    out.u8(unsigned(row[k]));
            }
            if ((out.b.size() - start) % 2 != 0)
                out.u8(0);
        }
        i = end;
    }
    out.u8(0);
    out.u8(0);
}

QByteArray bmpRows(const QImage& picture, const BmpForm& form, const Indexed& ix) {
    Bytes out;
    const int h = picture.height();
    for (int r = 0; r < h; ++r) {
        // BMP rows normally run from the bottom up: a height of 3 gives rows 2, 1, 0, or 0, 1, 2
        // when topDown is set.
        const int y = form.topDown ? r : h - 1 - r;
        if (form.rows == BmpForm::Rows::Rle) {
            rleRow(out, ix.rows[std::size_t(y)], form.bits == 4);
            // RLE rows carry their own end mark, so they skip the padding to four bytes.
            continue;
        }
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            switch (form.bits) {
            case 4:
                // Two pixels share a byte, the left one in the high half. It is written at even
                // columns; with an odd width the last low half is 0.
                if (x % 2 == 0) {
                    const int next = x + 1 < picture.width() ? ix.rows[std::size_t(y)][x + 1] : 0;
                    out.u8(unsigned(ix.rows[std::size_t(y)][x] << 4 | next));
                }
                break;
            case 8:
                out.u8(unsigned(ix.rows[std::size_t(y)][x]));
                break;
            case 16:
                // The colour (200, 40, 16) becomes 25, 10, 2 in 5-6-5, packed as 0xC942, and 25,
                // 5, 2 in 5-5-5, packed as 0x64A2.
                if (form.rows == BmpForm::Rows::BitFields) // 5-6-5
                    out.u16(unsigned(qRed(c) >> 3 << 11 | qGreen(c) >> 2 << 5 | qBlue(c) >> 3));
                else // 5-5-5
                    out.u16(unsigned(qRed(c) >> 3 << 10 | qGreen(c) >> 3 << 5 | qBlue(c) >> 3));
                break;
            case 24:
                out.u8(unsigned(qBlue(c)));
                out.u8(unsigned(qGreen(c)));
                out.u8(unsigned(qRed(c)));
                break;
            // 32-bit rows. The fourth byte is an opaque alpha when masks are written, and
            // otherwise an unused zero.
            default:
                out.u8(unsigned(qBlue(c)));
                out.u8(unsigned(qGreen(c)));
                out.u8(unsigned(qRed(c)));
                out.u8(form.rows == BmpForm::Rows::BitFields ? 0xFF : 0);
            }
        }
        out.pad4(); // every row starts at a multiple of four bytes
    }
    // 00 01 marks the end of the RLE picture, after the last row's own end mark.
    if (form.rows == BmpForm::Rows::Rle) {
        out.u8(0);
        out.u8(1);
    }
    return out.b;
}

// The masks of 16-bit 5-6-5 rows and of 32-bit rows with alpha.
std::array<quint32, 4> masksOf(const BmpForm& form) {
    // The order is red, green, blue, alpha. A 40-byte header is followed by the first three only.
    if (form.bits == 16)
        return {0xF800, 0x07E0, 0x001F, 0};
    return {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

// LZW codes, least significant bit first, in sub-blocks of up to 255 bytes.
// Every pixel is a code of its own and a clear code comes before the table
// would need wider codes: larger than a real encoder makes, but valid.
QByteArray lzw(const std::vector<int>& pixels, int minimumCodeSize) {
    // The codes below clear are the pixel values, clear itself resets the decoder's table, and
    // clear + 1 ends the data. A minimum code size of 4 gives clear 16, end 17 and codes five bits
    // wide.
    const int clear = 1 << minimumCodeSize;
    const int width = minimumCodeSize + 1;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    // Fewer than eight bits are left over after each call, and the next code is placed just above
    // them.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = clear; // forces a clear code first
    for (int p : pixels) {
        // A decoder adds a table entry for each code after the first that follows a clear. With
        // clear 16, a new clear comes after 14 pixels, when entries 18 to 30 exist. The table is
        // still short of 32, so the codes stay five bits wide.
        if (sinceClear >= clear - 2) {
            put(clear);
            sinceClear = 0;
        }
        put(p);
        ++sinceClear;
    }
    put(clear + 1);
    // The last bits rarely fill a byte; the unused high bits are zero.
    if (count > 0)
        packed.append(char(bits & 0xFF));
    QByteArray blocks;
    // Each sub-block starts with its length, which must fit one byte. 600 packed bytes become
    // blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray part = packed.mid(at, 255);
        blocks.append(char(part.size()));
        blocks.append(part);
    }
    // A block of length zero ends the image data.
    blocks.append('\0');
    return blocks;
}

// Rows in the order an interlaced GIF stores them.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // Four passes, each filling gaps left by those before it. A height of 10 gives rows 0 8, then
    // 4, then 2 6, then 1 3 5 7 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            order.push_back(y);
    return order;
}

void gifFrame(Bytes& out, const Indexed& ix, int w, int h, const GifForm& form, int transparent,
              int minimumCodeSize) {
    // The graphic control block holds both the delay and the transparent index, and must come
    // before the image it applies to.
    if (form.transparent || form.animated) {
        out.u8(0x21);
        out.u8(0xF9);
        out.u8(4);
        // Bit 0 says whether the index below counts. An animated but opaque frame still writes an
        // index, which is then ignored.
        out.u8(form.transparent ? 0x01 : 0x00);
        out.u16(10); // a tenth of a second
        out.u8(unsigned(transparent));
        out.u8(0);
    }
    // The image descriptor: the frame starts at the top left corner and covers the whole picture.
    out.u8(0x2C);
    out.u16(0);
    out.u16(0);
    out.u16(unsigned(w));
    out.u16(unsigned(h));
    // No bit for a local colour table is set, so each frame uses the table written by gif().
    out.u8(form.interlaced ? 0x40 : 0x00);
    out.u8(unsigned(minimumCodeSize));
    std::vector<int> pixels;
    // The rows are joined in stored order before coding, because the code stream runs on across
    // row ends.
    for (int y : rowOrder(h, form.interlaced))
        pixels.insert(pixels.end(), ix.rows[std::size_t(y)].begin(), ix.rows[std::size_t(y)].end());
    out.b.append(lzw(pixels, minimumCodeSize));
}

} // namespace

QImage picture(int width, int height) {
    QImage p(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs of five pixels, broken every 17 columns by three pixels
            // of changing colour.
            const int k = x % 17 < 3 ? (x + y) % 12 : (x / 5 + y / 3) % 12;
            // At y = 0, columns 0 to 2 take colours 0, 1 and 2, columns 5 to 9 take colour 1, and
            // column 17 starts a break with colour 5. Colour 2 is the purple, so even a small
            // picture has a transparent pixel to offer.
            p.setPixel(x, y, kColours[k]);
        }
    }
    return p;
}

QByteArray bmp(const QImage& picture, const BmpForm& form) {
    const Indexed ix = indexed(picture);
    const bool paletted = form.bits <= 8;
    // Four bits allow 16 colours and eight allow 256. Without this check, larger indices would
    // spill into neighbouring pixels or be cut off.
    if (paletted && ix.palette.size() > (1 << form.bits))
        throw std::runtime_error("too many colours for the palette");
    // The 12-byte header stores its sizes in 16 bits and uses palette entries of three bytes
    // instead of four.
    const bool core = form.headerSize == 12;
    const bool masks = form.rows == BmpForm::Rows::BitFields;
    const int paletteBytes = paletted ? int(1 << form.bits) * (core ? 3 : 4) : 0;
    // A 40-byte header has its masks after it; the later versions inside.
    const int maskBytes = masks && form.headerSize == 40 ? 12 : 0;
    // Built before the headers, which need the size of the rows.
    const QByteArray rows = bmpRows(picture, form, ix);
    // Where the rows start, counting the 14-byte file header. A 40-byte header with 4 bits gives
    // 14 + 40 + 64 = 118; with 16-bit masks it gives 14 + 40 + 12 = 66. The parts written below
    // must add up to exactly this.
    const int offset = 14 + form.headerSize + paletteBytes + maskBytes;

    Bytes out;
    out.u8('B');
    out.u8('M');
    out.u32(quint32(offset + rows.size()));
    out.u32(0);
    out.u32(quint32(offset));
    out.u32(quint32(form.headerSize));
    // The negative height is written as its two's complement, which readers take as the sign for
    // top-down rows.
    const int height = form.topDown ? -picture.height() : picture.height();
    if (core) {
        out.u16(unsigned(picture.width()));
        out.u16(unsigned(height));
        out.u16(1);
        out.u16(unsigned(form.bits));
    } else {
        out.u32(quint32(picture.width()));
        out.u32(quint32(height));
        out.u16(1);
        out.u16(unsigned(form.bits));
        // The compression field: 1 is RLE with 8 bits, 2 is RLE with 4 bits, 3 means that masks
        // are given, and 0 is plain rows.
        const quint32 compression = form.rows == BmpForm::Rows::Rle ? (form.bits == 8 ? 1 : 2)
                                    : masks                         ? 3
                                                                    : 0;
        out.u32(compression);
        out.u32(quint32(rows.size()));
        out.u32(2835); // 72 dots an inch
        out.u32(2835);
        out.u32(paletted ? quint32(1 << form.bits) : 0);
        out.u32(0);
        // The four masks and the colour space take 20 bytes beyond the first 40. Zeros fill the
        // remainder, 48 bytes for a 108-byte header and 64 for a 124-byte one.
        if (form.headerSize > 40) {
            const auto m = masksOf(form);
            for (quint32 v : m)
                out.u32(masks ? v : 0);
            out.u32(0x73524742); // sRGB
            out.zeros(form.headerSize - 40 - 20);
        } else if (masks) {
            const auto m = masksOf(form);
            for (int k = 0; k < 3; ++k)
                out.u32(m[std::size_t(k)]);
        }
    }
    // The palette is written at full size, with black for unused entries, because the offset above
    // counts every entry.
    for (int k = 0; paletted && k < (1 << form.bits); ++k) {
        const QRgb c = k < ix.palette.size() ? ix.palette[k] : 0;
        out.u8(unsigned(qBlue(c)));
        out.u8(unsigned(qGreen(c)));
        out.u8(unsigned(qRed(c)));
        if (!core)
            out.u8(0);
    }
    return out.b + rows;
}

QByteArray gif(const QImage& picture, const GifForm& form) {
    const Indexed ix = indexed(picture);
    // Finds the smallest power of two that holds the palette, and at least two entries. Twelve
    // colours give 4 bits, a table of 16.
    int tableBits = 1;
    while ((1 << tableBits) < ix.palette.size())
        ++tableBits;
    // GIF does not allow a minimum code size below 2, even for a table of two colours.
    const int minimumCodeSize = std::max(2, tableBits);
    const int w = picture.width();
    const int h = picture.height();
    Bytes out;
    out.b = "GIF89a";
    out.u16(unsigned(w));
    out.u16(unsigned(h));
    // The top bit announces the global colour table and the low three bits hold its size as
    // tableBits - 1, so 16 entries give 0xF3. Those three bits reach only to 256 entries, so the
    // picture may have no more colours than that.
    out.u8(unsigned(0x80 | 0x70 | (tableBits - 1)));
    out.u8(0);
    out.u8(0);
    // GIF stores red first, unlike the BMP palette. The table must be filled to the announced
    // size, or the reader would take the next block for colours.
    for (int k = 0; k < (1 << tableBits); ++k) {
        const QRgb c = k < ix.palette.size() ? ix.palette[k] : 0;
        out.u8(unsigned(qRed(c)));
        out.u8(unsigned(qGreen(c)));
        out.u8(unsigned(qBlue(c)));
    }
    if (form.animated) {
        // The application block that makes viewers repeat the animation; it stands before the
        // first frame.
        out.u8(0x21);
        out.u8(0xFF);
        out.u8(11);
        out.b.append("NETSCAPE2.0");
        out.u8(3);
        out.u8(1);
        out.u16(0); // for ever
        out.u8(0);
    }
    // The result is -1 when the picture has no purple; the calls below then pass entry 0 instead.
    const int transparent = int(ix.palette.indexOf(kPurple | 0xFF000000));
    gifFrame(out, ix, w, h, form, std::max(0, transparent), minimumCodeSize);
    if (form.animated) {
        // The second frame: every pixel the first colour but one.
        Indexed second = ix;
        // Index 1 is always in the table, since the table has at least two entries.
        for (auto& row : second.rows)
            std::fill(row.begin(), row.end(), 1);
        gifFrame(out, second, w, h, form, std::max(0, transparent), minimumCodeSize);
    }
    out.u8(0x3B);
    return out.b;
}

QByteArray jpeg(const QImage& picture, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // The highest quality keeps the loss small enough for comparing the picture within a few
    // levels.
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    // Fails, for example, when Qt has no JPEG writer available. Throwing keeps a test from going
    // on with empty bytes.
    if (!writer.write(picture))
        throw std::runtime_error("cannot write a JPEG: " + writer.errorString().toStdString());
    return bytes;
}

std::vector<Variant> variants(const QImage& picture) {
    using Rows = BmpForm::Rows;
    struct Named {
        const char* name;
        BmpForm form;
    };
    // Each form lists header size, bits, row kind and top-down. The 4-bit forms need a picture of
    // at most 16 colours, or bmp() throws. RLE appears only with 4 or 8 bits and with bottom-up
    // rows.
    const Named bmps[] = {
        {"bmp_core_4", {12, 4, Rows::Plain, false}},
        {"bmp_core_8", {12, 8, Rows::Plain, false}},
        {"bmp_core_24", {12, 24, Rows::Plain, false}},
        {"bmp_v3_4", {40, 4, Rows::Plain, false}},
        {"bmp_v3_8", {40, 8, Rows::Plain, false}},
        {"bmp_v3_rle4", {40, 4, Rows::Rle, false}},
        {"bmp_v3_rle8", {40, 8, Rows::Rle, false}},
        {"bmp_v3_16_555", {40, 16, Rows::Plain, false}},
        {"bmp_v3_16_565", {40, 16, Rows::BitFields, false}},
        {"bmp_v3_24", {40, 24, Rows::Plain, false}},
        {"bmp_v3_32", {40, 32, Rows::Plain, false}},
        {"bmp_v3_32_alpha", {40, 32, Rows::BitFields, false}},
        {"bmp_v4_8", {108, 8, Rows::Plain, false}},
        {"bmp_v4_16_565", {108, 16, Rows::BitFields, false}},
        {"bmp_v4_24", {108, 24, Rows::Plain, false}},
        {"bmp_v4_32_alpha", {108, 32, Rows::BitFields, false}},
        {"bmp_v5_8", {124, 8, Rows::Plain, false}},
        {"bmp_v5_24", {124, 24, Rows::Plain, false}},
        {"bmp_v5_32_alpha", {124, 32, Rows::BitFields, false}},
        {"bmp_v3_4_top_down", {40, 4, Rows::Plain, true}},
        {"bmp_v3_8_top_down", {40, 8, Rows::Plain, true}},
        {"bmp_v3_16_top_down", {40, 16, Rows::Plain, true}},
        {"bmp_v3_24_top_down", {40, 24, Rows::Plain, true}},
        {"bmp_v3_32_top_down", {40, 32, Rows::Plain, true}},
        {"bmp_v4_16_565_top_down", {108, 16, Rows::BitFields, true}},
        {"bmp_v5_24_top_down", {124, 24, Rows::Plain, true}},
        {"bmp_v5_32_alpha_top_down", {124, 32, Rows::BitFields, true}},
    };
    std::vector<Variant> out;
    for (const Named& b : bmps)
        out.push_back({b.name, bmp(picture, b.form), Fidelity::Exact});
    // The GIF flags stand in the order interlaced, transparent, animated.
    out.push_back({"gif", gif(picture, {}), Fidelity::Exact});
    out.push_back({"gif_interlaced", gif(picture, {true, false, false}), Fidelity::Exact});
    out.push_back(
        {"gif_transparent", gif(picture, {false, true, false}), Fidelity::TransparentHole});
    // The first frame is the picture itself, so a reader that takes that frame gets every pixel as
    // written.
    out.push_back({"gif_animated", gif(picture, {false, false, true}), Fidelity::Exact});
    out.push_back({"jpeg", jpeg(picture, false), Fidelity::Near});
    out.push_back({"jpeg_progressive", jpeg(picture, true), Fidelity::Near});
    return out;
}

std::vector<Variant> cutShort(const QImage& picture) {
    using Rows = BmpForm::Rows;
    const std::vector<Variant> whole = {
        {"jpeg", jpeg(picture, false)},
        {"jpeg_progressive", jpeg(picture, true)},
        {"gif", gif(picture, {})},
        {"gif_interlaced", gif(picture, {true, false, false})},
        {"bmp_rle8", bmp(picture, {40, 8, Rows::Rle, false})},
        {"bmp_rle4", bmp(picture, {40, 4, Rows::Rle, false})},
        {"bmp_24", bmp(picture, {40, 24, Rows::Plain, false})},
        {"bmp_24_top_down", bmp(picture, {40, 24, Rows::Plain, true})},
        {"bmp_core_8", bmp(picture, {12, 8, Rows::Plain, false})},
    };
    std::vector<Variant> out;
    // Integer arithmetic rounds down, so 1001 bytes keep 600. The cut falls within the rows only
    // if the picture is large enough: an 8-bit BMP with a 40-byte header has 1078 bytes before its
    // first row.
    for (const Variant& v : whole)
        out.push_back({v.name, v.bytes.left(v.bytes.size() * 6 / 10), Fidelity::Exact});
    return out;
}

} // namespace testpictures
