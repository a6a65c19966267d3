/*
 * Turns a picture into a one-frame GIF in two steps. reduceTo256 picks a colour table and maps the
 * pixels to indices in it; writeGif then writes the header, the table and the compressed indices
 * to a file. lzw finds the codes, while CodeWriter packs them into bytes and cuts those into
 * blocks. writeGif accepts only indexed images, so a full-colour picture has to be reduced first.
 */
#include "gif_writer.h"

#include <algorithm>
#include <climits>
#include <QFile>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

// LZW codes packed least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    // At most 7 bits are left over from the call before and a code has at most 12, so the 32-bit
    // accumulator cannot overflow.
    void put(int code, int bits) {
        acc_ |= quint32(code) << nbits_;
        nbits_ += bits;
        while (nbits_ >= 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            nbits_ -= 8;
        }
    }
    // Call once, after the last code. The last byte is padded with zero bits, and 600 bytes would
    // go out as blocks of 255, 255 and 90 before the closing zero.
    QByteArray finish() {
        if (nbits_ > 0)
            bytes_.append(char(acc_ & 0xFF));
        QByteArray out;
        for (qsizetype i = 0; i < bytes_.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, bytes_.size() - i);
            out.append(char(n));
            out.append(bytes_.mid(i, n));
        }
        out.append(char(0));
        return out;
    }

private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int nbits_ = 0;
};

void putShort(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Reads one byte per pixel, so the image must be 8-bit. Three pixels of index 5 give the codes
// 256, 5, 258, 257: the second pixel makes 258 stand for the pair, which the third then completes.
// An empty image gives just 256 and 257.
QByteArray lzw(const QImage& img) {
    constexpr int kClear = 256, kEnd = 257, kMaxCode = 4096;
    CodeWriter w;
    std::unordered_map<quint32, int> dict;
    int codeSize = 9, next = kEnd + 1;
    w.put(kClear, codeSize);
    int prefix = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const int k = line[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            // A prefix is below 4096, so 12 bits of prefix and 8 of pixel make a key that no other
            // pair shares.
            const quint32 key = quint32(prefix) << 8 | quint32(k);
            const auto it = dict.find(key);
            if (it != dict.end()) {
                prefix = it->second;
                continue;
            }
            w.put(prefix, codeSize);
            if (next < kMaxCode) {
                // Codes widen to 10 bits once code 512 is given out, that is when next becomes
                // 513.
                dict.emplace(key, next++);
                // The reader adds its entries one code later than we do.
                if (next > (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            } else {
                // The table is full. The clear code still goes out at the old width, since the
                // reader returns to 9 bits only after reading it.
                w.put(kClear, codeSize);
                dict.clear();
                codeSize = 9;
                next = kEnd + 1;
            }
            // The pixel that broke the match starts the next string, also after a clear, so none
            // is lost.
            prefix = k;
        }
    }
    if (prefix >= 0)
        w.put(prefix, codeSize);
    w.put(kEnd, codeSize);
    return w.finish();
}

} // namespace

QImage reduceTo256(const QImage& image) {
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    std::vector<int> count(1 << 15, 0);
    auto key = [](QRgb c) { return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3; };
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            ++count[key(src.pixel(x, y))];
    std::vector<int> order(count.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Being stable, the sort leaves equally used colours in key order, which makes the table
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
    QList<QRgb> table;
    for (int i = 0; i < 256 && count[order[i]] > 0; ++i) {
        const int k = order[i];
        // Scales 0 to 31 up to 0 to 255, so full white stays 255 instead of 248.
        table << qRgb(((k >> 10) & 31) * 255 / 31, ((k >> 5) & 31) * 255 / 31, (k & 31) * 255 / 31);
    }
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    // Caches one table index per 5-bit colour. The first colour met in a group decides for all
    // that share its key, so the table is searched at most once per group.
    std::vector<int> nearest(1 << 15, -1);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // A light ordered dither, two levels either way, breaks up the
            // bands a gradient would show.
            static constexpr int kBayer[4][4] = {
                {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
            // The offset runs from -4 to 3 and depends only on the pixel's place in a 4 by 4 tile.
            const int n = (kBayer[y & 3][x & 3] - 8) / 2;
            const QRgb o = src.pixel(x, y);
            const QRgb c = qRgb(std::clamp(qRed(o) + n, 0, 255), std::clamp(qGreen(o) + n, 0, 255),
                                std::clamp(qBlue(o) + n, 0, 255));
            int& best = nearest[key(c)];
            if (best < 0) {
                int bestD = INT_MAX;
                for (int i = 0; i < table.size(); ++i) {
                    const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                              db = qBlue(c) - qBlue(table[i]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
            }
            out.setPixel(x, y, uint(best));
        }
    return out;
}

bool writeGif(const QImage& indexed, const QString& path) {
    if (indexed.format() != QImage::Format_Indexed8)
        return false;
    QByteArray out("GIF89a");
    putShort(out, indexed.width());
    putShort(out, indexed.height());
    out.append(char(0xF7)); // global colour table of 256 entries, 8 bits a channel
    out.append(char(0));
    out.append(char(0));
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        // The header promises 256 entries, so a shorter table is filled up with black.
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C));
    putShort(out, 0);
    putShort(out, 0);
    putShort(out, indexed.width());
    putShort(out, indexed.height());
    out.append(char(0));
    out.append(char(8)); // minimum code size
    out.append(lzw(indexed));
    out.append(char(0x3B));
    QFile f(path);
    // A short write counts as failure too.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

} // namespace art
