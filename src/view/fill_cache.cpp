/*
 * Keeps the areas that fills painted, as lists of blocks, so that a repeated fill can be answered
 * without searching the mask. Keep writes a region both to the last-used place and to the table;
 * Find asks the last-used place first and then the two ways of the seed's set. Each copy carries
 * its own mask version, which moves on when a check succeeds.
 */
#include "view/fill_cache.h"

#include <algorithm>
#include <limits>

namespace robotsim {

bool FillCache::Region::Holds(int x, int y) const {
    for (int i = 0; i < Count; ++i) {
        const Block& b = Blocks[static_cast<std::size_t>(i)];
        if (y >= b.Top && y < b.Bottom && x >= b.Left && x <= b.Right)
            return true;
    }
    return false;
}

bool FillCache::Region::operator==(const Region& other) const {
    // Count is compared before the blocks, and only that many are looked at: entries past it are
    // unset or left from an earlier region.
    return Rect == other.Rect && Count == other.Count &&
           std::equal(Blocks.begin(), Blocks.begin() + Count, other.Blocks.begin(),
                      [](const Block& a, const Block& b) {
                          return a.Top == b.Top && a.Bottom == b.Bottom && a.Left == b.Left &&
                                 a.Right == b.Right;
                      });
}

// Whether the region's bits, and the pixel round it, are as they were at `version`; if so the
// version moves on to the mask's, so that the next check starts from there.
bool FillCache::Holds(std::uint64_t& version, const Region& region, const StopMask& mask) {
    const PixelRect& r = region.Rect;
    // The rectangle grows by one pixel because the set bits just outside end the fill: columns
    // [10, 20) are checked as [9, 21).
    if (version == 0 ||
        !mask.UnchangedSince(version, PixelRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}))
        return false;
    version = mask.Version();
    return true;
}

const FillCache::Region* FillCache::Find(int x, int y, std::uint32_t seed, const StopMask& mask) {
    if (last_.Version != 0 && last_.Found.Holds(x, y))
        return Holds(last_.Version, last_.Found, mask) ? &last_.Found : nullptr;
    if (sets_.empty())
        return nullptr;
    Set& set = sets_[SetOf(seed)];
    for (int way = 0; way < 2; ++way) {
        Slot& slot = set.Ways[static_cast<std::size_t>(way)];
        // An unused slot has Seed 0 and so can match a seed of 0; its Version 0 then makes Holds
        // refuse it.
        if (slot.Seed == seed && Holds(slot.Version, slot.Found, mask)) {
            set.Older = 1 - way;
            last_ = slot;
            return &last_.Found;
        }
    }
    return nullptr;
}

void FillCache::Keep(std::uint32_t seed, const StopMask& mask,
                     const std::vector<PixelBlock>& blocks, const PixelRect& rect) {
    // Emptied first, so that a region refused below leaves nothing in the last-used place.
    last_.Version = 0;
    if (blocks.size() > last_.Found.Blocks.size() ||
        rect.Right > std::numeric_limits<std::int16_t>::max() ||
        rect.Bottom > std::numeric_limits<std::int16_t>::max())
        return;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const PixelBlock& b = blocks[i];
        last_.Found.Blocks[i] =
            Block{static_cast<std::int16_t>(b.Top), static_cast<std::int16_t>(b.Bottom),
                  static_cast<std::int16_t>(b.Left), static_cast<std::int16_t>(b.Right)};
    }
    last_.Found.Count = static_cast<int>(blocks.size());
    last_.Found.Rect = rect;
    last_.Seed = seed;
    last_.Version = mask.Version();

    if (sets_.empty())
        sets_.resize(std::size_t{1} << kSetBits);
    Set& set = sets_[SetOf(seed)];
    // A seed already in the set is overwritten in its own way, so it never takes up both.
    const int way = set.Ways[0].Seed == seed ? 0 : set.Ways[1].Seed == seed ? 1 : set.Older;
    set.Ways[static_cast<std::size_t>(way)] = last_;
    set.Older = 1 - way;
}

}  // namespace robotsim
