#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "view/pixel_rect.h"
#include "view/span_fill.h"
#include "view/stop_mask.h"

namespace robotsim {

// The regions that fills found, each kept with the version of the boundary mask it was found
// under. A region depends on nothing but the mask's bits within one pixel of it and the seed,
// so while those stay, filling from the same seed again paints the same pixels, and that is
// its store loops alone: a run repaints the same few cells again and again. A change of
// boundary pixels drops the regions it comes near (the robot drawn over a wall's edge the
// first time); a new picture drops them all.
//
// A table of a thousand places, each seed in one of them, so the memory is fixed and a lookup
// is one compare; a region of many pieces, or of a picture too large for its numbers, is not
// kept.
class FillCache {
  public:
    struct Block {
        std::int16_t Top, Bottom, Left, Right;  // rows [Top, Bottom), columns [Left, Right]
    };
    struct Region {
        PixelRect Rect;
        int Count = 0;
        std::array<Block, 8> Blocks;
    };

    // The region found from the seed (a pixel's index), if it is kept and still holds.
    const Region* Find(std::uint32_t seed, const StopMask& mask);
    void Keep(std::uint32_t seed, const StopMask& mask, const std::vector<PixelBlock>& blocks,
              const PixelRect& rect);

  private:
    static constexpr int kSlotBits = 10;
    struct Slot {
        std::uint32_t Seed = 0;
        bool Used = false;
        std::uint64_t Version = 0;  // the mask's when the region was last known to hold
        PixelRect Closure;          // the region's rectangle and one pixel round it
        Region Found;
    };
    static std::size_t SlotOf(std::uint32_t seed) {
        return (seed * 2654435761u) >> (32 - kSlotBits);
    }

    std::vector<Slot> slots_;  // allocated by the first Keep
};

}  // namespace robotsim
