#pragma once

#include <bit>
#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Searches in UTF-16 text, eight characters at a time where the processor
// allows.  Skin files are mostly short lines, where the library's general
// search costs more to set up than it saves.
namespace CharScan {

// The position of the first `c` in [from, size) of `s`, or `size`.
inline qsizetype find(const char16_t* s, qsizetype from, qsizetype size, char16_t c) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi16(static_cast<short>(c));
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(v, needle));
        if (hits != 0)
            return i + std::countr_zero(static_cast<unsigned>(hits)) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (s[i] == c)
            return i;
    }
    return size;
}

} // namespace CharScan
