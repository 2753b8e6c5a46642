#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace robotsim {

// Writes `count` pixels of one value from p on: the store loop of every run the canvas paints.
// The two work on runs of a few dozen pixels, too short for a library call to pay.
// Compilers leave std::fill of a short run of unknown length one pixel a step, so on x86-64
// (SSE2 everywhere) it writes four pixels a store, the last ones overlapping the ones before
// instead of a loop over the rest.
inline void StorePixels(std::uint32_t* p, int count, std::uint32_t value) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    const auto store = [v](std::uint32_t* at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    };
    if (count > 32) {
        std::uint32_t* const last = p + count - 8;
        for (; p < last; p += 8) {
            store(p);
            store(p + 4);
        }
        store(last);
        store(last + 4);
        return;
    }
    // A cell's rows are a few dozen pixels: no loop at all.
    if (count > 16) {
        store(p);
        store(p + 4);
        store(p + 8);
        store(p + 12);
        store(p + count - 16);
        store(p + count - 12);
        store(p + count - 8);
        store(p + count - 4);
        return;
    }
    if (count >= 8) {
        store(p);
        store(p + 4);
        store(p + count - 8);
        store(p + count - 4);
        return;
    }
    if (count >= 4) {
        store(p);
        store(p + count - 4);
        return;
    }
#endif
    for (; count > 0; --count)
        *p++ = value;
}

// StorePixels on `rows` rows `stride` pixels apart, the same `count` from p on in each: the
// choice of stores is made once for all of them.
inline void StoreBlock(std::uint32_t* p, int rows, std::ptrdiff_t stride, int count,
                       std::uint32_t value) {
#if defined(__SSE2__)
    if (count > 16 && count <= 32) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(value));
        for (; rows > 0; --rows, p += stride) {
            for (const int at : {0, 4, 8, 12, count - 16, count - 12, count - 8, count - 4})
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + at), v);
        }
        return;
    }
#endif
    for (; rows > 0; --rows, p += stride)
        StorePixels(p, count, value);
}

// Copies `count` pixels from `from` to `to`, which do not overlap, the same way.
inline void CopyPixels(std::uint32_t* to, const std::uint32_t* from, int count) {
#if defined(__SSE2__)
    const auto copy = [&](int at) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
    };
    if (count >= 4) {
        for (int at = 0; at < count - 4; at += 4)
            copy(at);
        copy(count - 4);
        return;
    }
#endif
    for (int i = 0; i < count; ++i)
        to[i] = from[i];
}

}  // namespace robotsim
