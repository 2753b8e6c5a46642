#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace robotsim {

// A pixel of a picture as stored: an index into the picture's palette. A board picture has a
// handful of colours, so a byte a pixel holds it in a quarter of the memory of a colour a
// pixel, and every store and search reads a quarter of the bytes.
using PixelIndex = std::uint8_t;

// Writes `count` pixels of one value from p on: the store loop of every run the canvas paints.
// A run of bytes is what memset is made for, short ones included.
inline void StorePixels(PixelIndex* p, int count, PixelIndex value) {
    if (count > 0)
        std::memset(p, value, static_cast<std::size_t>(count));
}

// StorePixels on `rows` rows `stride` pixels apart, the same `count` from p on in each.
inline void StoreBlock(PixelIndex* p, int rows, std::ptrdiff_t stride, int count,
                       PixelIndex value) {
    for (; rows > 0; --rows, p += stride)
        StorePixels(p, count, value);
}

// Copies `count` pixels from `from` to `to`, which do not overlap.
inline void CopyPixels(PixelIndex* to, const PixelIndex* from, int count) {
    if (count > 0)
        std::memcpy(to, from, static_cast<std::size_t>(count));
}

}  // namespace robotsim
