#include "document/windows1252.h"

#include <array>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The position of the first byte from 0x80 to 0x9F at or after `from`, or
// `size`: sixteen bytes at a time where the processor allows.
qsizetype nextC1Byte(const char* data, qsizetype from, qsizetype size) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i c1 = _mm_set1_epi8(static_cast<char>(0x80));
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, mask), c1));
        if (hits != 0)
            return i + std::countr_zero(static_cast<unsigned>(hits));
    }
#endif
    for (; i < size; ++i) {
        if ((static_cast<unsigned char>(data[i]) & 0xE0) == 0x80)
            return i;
    }
    return size;
}

// Copies the run of plain ASCII characters from `from` into `out` (at the
// same positions) and returns its length: sixteen at a time where the
// processor allows.
qsizetype plainRun(const char16_t* in, qsizetype from, qsizetype size, char* out) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        const __m128i bits = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(bits, zero)) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < size && in[i] < 0x80; ++i)
        out[i] = static_cast<char>(in[i]);
    return i - from;
}

} // namespace

QString decode(const QByteArray& bytes) {
    // Latin-1 is Windows-1252 but for 0x80 to 0x9F, which are rare: widen the
    // whole text at once, then mend those few.
    QString text = QString::fromLatin1(bytes);
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    QChar* out = nullptr;
    for (qsizetype i = nextC1Byte(data, 0, size); i < size; i = nextC1Byte(data, i + 1, size)) {
        if (!out)
            out = text.data();
        out[i] = QChar(kHigh[static_cast<unsigned char>(data[i]) - 0x80]);
    }
    return text;
}

std::optional<QByteArray> encode(const QString& text, EncodeError* error) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const qsizetype plain = plainRun(in, i, size, out);
        i += plain;
        if (i == size)
            break;
        const std::optional<char> b = byteFor(in[i]);
        if (!b) {
            if (error)
                *error = errorAt(text, i);
            return std::nullopt;
        }
        out[i++] = *b;
    }
    return bytes;
}

} // namespace Windows1252
