#include "raster/picture_difference.h"

#include <cstddef>
#include <cstdint>

namespace robotsim {

PictureDifference DifferenceOf(const Canvas& base, const Canvas& wanted) {
    PictureDifference difference;
    difference.PenWidth = wanted.PenWidth();
    difference.PenColor = wanted.PenColor();
    difference.BrushColor = wanted.BrushColor();
    difference.PenPos = wanted.PenPos();
    if (base.Width() != wanted.Width() || base.Height() != wanted.Height())
        return difference;
    const std::uint32_t* from = base.Bits();
    const std::uint32_t* to = wanted.Bits();
    const auto width = static_cast<std::size_t>(wanted.Width());
    for (std::size_t row = 0; row < static_cast<std::size_t>(wanted.Height()); ++row) {
        const std::size_t first = row * width;
        std::size_t x = 0;
        while (x < width) {
            if (from[first + x] == to[first + x]) {
                ++x;
                continue;
            }
            // One run for a stretch of one new value.
            const std::uint32_t value = to[first + x];
            std::size_t end = x + 1;
            while (end < width && from[first + end] != to[first + end] && to[first + end] == value)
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
