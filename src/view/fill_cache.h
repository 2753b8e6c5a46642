#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "view/pixel_rect.h"
#include "view/span_fill.h"

namespace robotsim {

// The regions that fills found, each kept with the version of the boundary mask it was found
// under. A region depends on nothing but the mask and the seed, so while the version stays,
// filling from the same seed again paints the same pixels, and that is its store loops alone:
// a run repaints the same few cells again and again. Any change of a boundary pixel moves the
// version on and so drops every region at once; those changes are rare (a new board, an edit,
// the robot drawn over a wall's edge the first time).
//
// A table of a few hundred places, each seed in one of them, so the memory is fixed and a
// lookup is one compare; a region of many pieces is not kept.
class FillCache {
  public:
    struct Region {
        PixelRect Rect;
        int Count = 0;
        std::array<PixelBlock, 16> Blocks;
    };

    // The region found from the seed (a pixel's index) under this version, if it is kept.
    const Region* Find(std::uint32_t seed, std::uint64_t version) const;
    void Keep(std::uint32_t seed, std::uint64_t version, const std::vector<PixelBlock>& blocks,
              const PixelRect& rect);

  private:
    static constexpr int kSlotBits = 8;
    struct Slot {
        std::uint32_t Seed = 0;
        std::uint64_t Version = 0;  // 0: empty; a mask's versions start at 1
        Region Found;
    };
    static std::size_t SlotOf(std::uint32_t seed) {
        return (seed * 2654435761u) >> (32 - kSlotBits);
    }

    std::vector<Slot> slots_;  // allocated by the first Keep
};

}  // namespace robotsim
