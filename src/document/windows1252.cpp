#include "document/windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Windows1252 {

namespace {

// Bytes 0x80 to 0x9F; the others map to the code point of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> byteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

EncodeError errorAt(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {text.mid(i, 2), QChar::surrogateToUcs4(c, text[i + 1]), i};
    return {QString(c), c.unicode(), i};
}

} // namespace

QString decode(const QByteArray& bytes) {
    // Latin-1 is Windows-1252 but for 0x80 to 0x9F, which are rare: widen the
    // whole text at once, then mend those few.
    QString text = QString::fromLatin1(bytes);
    QChar* out = nullptr;
    const char* data = bytes.constData();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Eight plain ASCII bytes at a time need no look.
        std::uint64_t word = 0;
        if (i + 8 <= bytes.size() &&
            (std::memcpy(&word, data + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            i += 7;
            continue;
        }
        const auto b = static_cast<unsigned char>(data[i]);
        if (b >= 0x80 && b < 0xA0) {
            if (!out)
                out = text.data();
            out[i] = QChar(kHigh[b - 0x80]);
        }
    }
    return text;
}

std::optional<QByteArray> encode(const QString& text, EncodeError* error) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out[i] = static_cast<char>(c);
            continue;
        }
        const std::optional<char> b = byteFor(c);
        if (!b) {
            if (error)
                *error = errorAt(text, i);
            return std::nullopt;
        }
        out[i] = *b;
    }
    return bytes;
}

} // namespace Windows1252
