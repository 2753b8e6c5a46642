#pragma once

#include <vector>

#include "raster/canvas.h"

namespace robotsim {

// What makes one picture of another of the same size: the runs of pixels in which they differ
// and the drawing state, so that the first, once the runs are written over it, draws on as the
// second would. A picture drawn by many small repaints and one drawn afresh from the same model
// differ in a few pixels at most, which makes this a small way to keep a picture.
struct PictureDifference {
    std::vector<PixelRun> Runs;
    int PenWidth = 1;
    Color PenColor;
    Color BrushColor;
    Point PenPos;

    bool operator==(const PictureDifference&) const = default;
    std::size_t Bytes() const { return sizeof(*this) + Runs.capacity() * sizeof(PixelRun); }
};

// How `wanted` differs from `base`; empty runs when their sizes differ.
PictureDifference DifferenceOf(const Canvas& base, const Canvas& wanted);
// Makes canvas the picture the difference was taken of, when it is the base it was taken from.
void ApplyDifference(Canvas& canvas, const PictureDifference& difference);

}  // namespace robotsim
