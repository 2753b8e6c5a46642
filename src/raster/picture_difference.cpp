#include "raster/picture_difference.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace robotsim {

PictureDifference DifferenceOf(const Canvas& base, const Canvas& wanted) {
    PictureDifference difference;
    difference.PenWidth = wanted.PenWidth();
    difference.PenColor = wanted.PenColor();
    difference.BrushColor = wanted.BrushColor();
    difference.PenPos = wanted.PenPos();
    if (base.Width() != wanted.Width() || base.Height() != wanted.Height())
        return difference;
    // The two pictures' palettes differ, so pixels are compared by their colours. Each
    // palette is copied into a table that every index lies within.
    const auto table = [](const Canvas& picture) {
        std::array<std::uint32_t, 256> colours{};
        std::copy(picture.Palette().begin(), picture.Palette().end(), colours.begin());
        return colours;
    };
    const std::array<std::uint32_t, 256> fromColours = table(base);
    const std::array<std::uint32_t, 256> toColours = table(wanted);
    const PixelIndex* const fromIndices = base.Indices();
    const PixelIndex* const toIndices = wanted.Indices();
    const auto from = [&](std::size_t i) { return fromColours[fromIndices[i]]; };
    const auto to = [&](std::size_t i) { return toColours[toIndices[i]]; };
    // When one palette begins with the other, as two drawings of one board's have, equal
    // indices are equal colours and unequal ones unequal, so an unchanged row is one compare.
    const std::vector<std::uint32_t>& a = base.Palette();
    const std::vector<std::uint32_t>& b = wanted.Palette();
    const bool indicesAgree =
        std::equal(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin());
    const auto width = static_cast<std::size_t>(wanted.Width());
    for (std::size_t row = 0; row < static_cast<std::size_t>(wanted.Height()); ++row) {
        const std::size_t first = row * width;
        if (indicesAgree && std::memcmp(fromIndices + first, toIndices + first, width) == 0)
            continue;
        std::size_t x = 0;
        while (x < width) {
            if (from(first + x) == to(first + x)) {
                ++x;
                continue;
            }
            // One run for a stretch of one new value.
            const std::uint32_t value = to(first + x);
            std::size_t end = x + 1;
            while (end < width && from(first + end) != to(first + end) && to(first + end) == value)
                ++end;
            difference.Runs.push_back(PixelRun{static_cast<std::uint32_t>(first + x),
                                               static_cast<std::uint32_t>(end - x), value});
            x = end;
        }
    }
    return difference;
}

void ApplyDifference(Canvas& canvas, const PictureDifference& difference) {
    canvas.WriteRuns(difference.Runs);
    canvas.SetPenWidth(difference.PenWidth);
    canvas.SetPenColor(difference.PenColor);
    canvas.SetBrushColor(difference.BrushColor);
    canvas.MoveTo(difference.PenPos.X, difference.PenPos.Y);
}

}  // namespace robotsim
