#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster/pixel_rect.h"
#include "raster/span_fill.h"
#include "raster/stop_mask.h"

namespace robotsim {

// The regions that fills found, each kept with the version of the boundary mask it was found
// under. A region depends on nothing but the mask's bits within one pixel of it and the seed,
// so while those stay, filling from the same seed again paints the same pixels, and that is
// its store loops alone: a run repaints the same few cells again and again. While no change
// of the mask since that version came near it, that is known at once; after one did, or after
// a new picture, the region is checked against the mask as it stands (its bits all clear, and
// every pixel beside it set), which costs a masked compare a row: a new board of the same
// size has most of its cells where the last one had them.
//
// The region used last answers any seed inside it (a cell is painted from two seeds in turn);
// others come from a table with a place for each square of the picture, at most 1024 squares
// of 24 pixels or more, so the memory is fixed (100 kB) and a lookup is one compare: seeds a
// cell apart never share a place. A region of many pieces, or of a picture too large for
// 16-bit coordinates, is not kept.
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

    // The region found from the seed (x, y), a pixel of the width x height picture whose index
    // is `seed`, if it is kept and still holds.
    const Region* Find(int x, int y, std::uint32_t seed, const StopMask& mask, int width,
                       int height);
    void Keep(int x, int y, std::uint32_t seed, const StopMask& mask,
              const std::vector<PixelBlock>& blocks, const PixelRect& rect, int width, int height);

  private:
    struct Slot {
        std::uint32_t Seed = 0;
        std::uint64_t Version = 0;  // the mask's when last known to hold; 0 while empty
        Region Found;
    };
    // The place of the square that holds (x, y), or nullptr before the table is made.
    Slot* SlotAt(int x, int y) {
        if (slots_.empty())
            return nullptr;
        return &slots_[static_cast<std::size_t>(y / square_) * across_ +
                       static_cast<std::size_t>(x / square_)];
    }
    // Whether the region is still the one found: known from the mask's changes, or checked.
    static bool Holds(std::uint64_t& version, const Region& region, const StopMask& mask, int width,
                      int height);
    // Whether the region is a whole region of the mask as it stands.
    static bool Matches(const Region& region, const StopMask& mask, int width, int height);

    std::vector<Slot> slots_;  // made for the picture's size by the first Keep
    int width_ = 0;
    int height_ = 0;
    int square_ = 1;
    std::size_t across_ = 0;
    Slot last_;
};

}  // namespace robotsim
