#pragma once

#include <algorithm>
#include <cstdint>

namespace robotsim {

// A half-open pixel rectangle [Left, Right) x [Top, Bottom).
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Intersects(const PixelRect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom &&
               other.Top < Bottom && !Empty() && !other.Empty();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    void Unite(const PixelRect& other) {
        if (other.Empty())
            return;
        if (Empty()) {
            *this = other;
            return;
        }
        Left = std::min(Left, other.Left);
        Top = std::min(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::max(Bottom, other.Bottom);
    }
    bool operator==(const PixelRect&) const = default;
};

// A stretch of one row's pixels of one stored value (0xFFBBGGRR), by the index of its first
// pixel in the row-major picture.
struct PixelRun {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    std::uint32_t Value = 0;
    bool operator==(const PixelRun&) const = default;
};

struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace robotsim
