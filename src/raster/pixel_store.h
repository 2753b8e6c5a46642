#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace robotsim {

// A pixel of a picture as stored: an index into the picture's palette. A board picture has a
// handful of colours, so a byte a pixel holds it in a quarter of the memory of a colour a
// pixel, and every store and search reads a quarter of the bytes.
using PixelIndex = std::uint8_t;

namespace pixel_store_detail {

// Stores of 4, 8 and (with SSE2, on every x86-64) 16 pixels at once; a fixed-size memcpy is
// one store instruction.
inline void Put4(PixelIndex* at, std::uint32_t four) {
    std::memcpy(at, &four, 4);
}
inline void Put8(PixelIndex* at, std::uint64_t eight) {
    std::memcpy(at, &eight, 8);
}

// 16 pixels a store: SSE2 on x86-64, SIMD in WebAssembly (the page's build has it).
#if defined(__SSE2__)
#define ROBOTSIM_STORES_OF_16
using Sixteen = __m128i;
inline Sixteen Splat16(PixelIndex value) {
    return _mm_set1_epi8(static_cast<char>(value));
}
inline void Put16(PixelIndex* at, Sixteen v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
}
#elif defined(__wasm_simd128__)
#define ROBOTSIM_STORES_OF_16
using Sixteen = v128_t;
inline Sixteen Splat16(PixelIndex value) {
    return wasm_u8x16_splat(value);
}
inline void Put16(PixelIndex* at, Sixteen v) {
    wasm_v128_store(at, v);
}
#endif

}  // namespace pixel_store_detail

// Writes `count` pixels of one value from p on: the store loop of every run the canvas paints.
// A cell's rows are a few dozen pixels, too short for a call of memset to pay: they take a
// few wide stores, the last ones overlapping the ones before instead of a loop over the rest.
inline void StorePixels(PixelIndex* p, int count, PixelIndex value) {
    using namespace pixel_store_detail;
    if (count > 64) {
        std::memset(p, value, static_cast<std::size_t>(count));
        return;
    }
#if defined(ROBOTSIM_STORES_OF_16)
    if (count >= 16) {
        const Sixteen v = Splat16(value);
        PixelIndex* const last = p + count - 16;
        for (; p < last; p += 16)
            Put16(p, v);
        Put16(last, v);
        return;
    }
#endif
    const std::uint64_t eight = 0x0101010101010101ull * value;
    if (count >= 8) {
        PixelIndex* const last = p + count - 8;
        for (; p < last; p += 8)
            Put8(p, eight);
        Put8(last, eight);
        return;
    }
    if (count >= 4) {
        Put4(p, static_cast<std::uint32_t>(eight));
        Put4(p + count - 4, static_cast<std::uint32_t>(eight));
        return;
    }
    for (; count > 0; --count)
        *p++ = value;
}

// StorePixels on `rows` rows `stride` pixels apart, the same `count` from p on in each: the
// choice of stores is made once for all of them, and a cell's rows take two stores each.
inline void StoreBlock(PixelIndex* p, int rows, std::ptrdiff_t stride, int count,
                       PixelIndex value) {
    using namespace pixel_store_detail;
#if defined(ROBOTSIM_STORES_OF_16)
    if (count >= 16 && count <= 32) {
        const Sixteen v = Splat16(value);
        for (; rows > 0; --rows, p += stride) {
            Put16(p, v);
            Put16(p + count - 16, v);
        }
        return;
    }
#endif
    if (count >= 8 && count <= 16) {
        const std::uint64_t eight = 0x0101010101010101ull * value;
        for (; rows > 0; --rows, p += stride) {
            Put8(p, eight);
            Put8(p + count - 8, eight);
        }
        return;
    }
    for (; rows > 0; --rows, p += stride)
        StorePixels(p, count, value);
}

// Copies `count` pixels from `from` to `to`, which do not overlap, the same way.
inline void CopyPixels(PixelIndex* to, const PixelIndex* from, int count) {
    if (count >= 8 && count <= 64) {
        const auto copy8 = [&](int at) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, from + at, 8);
            std::memcpy(to + at, &eight, 8);
        };
        for (int at = 0; at < count - 8; at += 8)
            copy8(at);
        copy8(count - 8);
        return;
    }
    if (count > 0)
        std::memcpy(to, from, static_cast<std::size_t>(count));
}

}  // namespace robotsim
