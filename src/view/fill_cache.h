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
// The region used last answers any seed inside it (a cell is painted from two seeds in turn);
// others come from a table of 512 pairs of places, so the memory is fixed (100 kB) and a lookup
// is a compare or two. A region of many pieces, or of a picture too large for 16-bit
// coordinates, is not kept.
class FillCache {
  public:
    struct Block {
        std::int16_t Top, Bottom, Left, Right;  // rows [Top, Bottom), columns [Left, Right]
    };
    struct Region {
        PixelRect Rect;
        int Count = 0;
        std::array<Block, 7> Blocks;

        bool Holds(int x, int y) const;
        bool operator==(const Region& other) const;
    };

    // The region found from the seed (x, y), if it is kept and still holds.
    const Region* Find(int x, int y, std::uint32_t seed, const StopMask& mask);
    void Keep(std::uint32_t seed, const StopMask& mask, const std::vector<PixelBlock>& blocks,
              const PixelRect& rect);

  private:
    static constexpr int kSetBits = 9;
    struct Slot {
        std::uint32_t Seed = 0;
        std::uint64_t Version = 0;  // the mask's when last known to hold; 0 while empty
        Region Found;
    };
    struct Set {
        std::array<Slot, 2> Ways;
        int Older = 0;  // the way to give up first
    };
    static std::size_t SetOf(std::uint32_t seed) { return (seed * 2654435761u) >> (32 - kSetBits); }
    static bool Holds(std::uint64_t& version, const Region& region, const StopMask& mask);

    std::vector<Set> sets_;  // allocated by the first Keep
    Slot last_;
};

}  // namespace robotsim
