#pragma once

#include <cstdint>
#include <vector>

#include "raster/pixel_rect.h"
#include "raster/pixel_store.h"
#include "raster/stop_mask.h"

namespace robotsim {

// Rows [Top, Bottom) of a region, each from column Left to Right.
struct PixelBlock {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
};

// A bounded flood fill over a buffer of pixels: every pixel reachable from the seed by
// horizontal and vertical steps without entering a pixel of the mask's colour becomes `color`.
//
// It works on runs: each row's part of the region is a set of maximal runs of pixels whose
// mask bit is clear, found 64 pixels at a time, and each run is painted with one store loop.
// While the fill runs, the bits of the runs it painted are set, so it never paints a run
// twice and crosses pixels that had its colour before; at the end they follow the pixels
// again. Working storage is kept from one fill to the next.
class SpanFill {
  public:
    // Fills from (x, y), which must lie inside the width x height picture with its mask bit
    // clear, and returns the rectangle painted. The mask follows the pixels afterwards.
    PixelRect Fill(PixelIndex* pixels, int width, int height, StopMask& mask, int x, int y,
                   PixelIndex color);
    // What the last fill painted, each pixel once.
    const std::vector<PixelBlock>& Blocks() const { return painted_; }

  private:
    // A painted run, and the side (Dy) whose row is still to be searched under it.
    struct Segment {
        int Y, Left, Right, Dy;
    };
    // Paints the rows past the segment that repeat its run, moving it onto the last of them;
    // gives the row after it.
    int PaintRepeatedRows(PixelIndex* pixels, int width, int height, StopMask& mask, Segment& seg,
                          PixelIndex color);
    // Gives the painted pixels' bits back to the mask; the rectangle painted.
    PixelRect Release(StopMask& mask, PixelIndex color) const;
    std::vector<Segment> stack_;
    std::vector<PixelBlock> painted_;
};

}  // namespace robotsim
