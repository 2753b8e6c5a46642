#include "view/fill_cache.h"

#include <limits>

namespace robotsim {

const FillCache::Region* FillCache::Find(std::uint32_t seed, const StopMask& mask) {
    if (slots_.empty())
        return nullptr;
    Slot& slot = slots_[SlotOf(seed)];
    if (!slot.Used || slot.Seed != seed || !mask.UnchangedSince(slot.Version, slot.Closure))
        return nullptr;
    slot.Version = mask.Version();
    return &slot.Found;
}

void FillCache::Keep(std::uint32_t seed, const StopMask& mask,
                     const std::vector<PixelBlock>& blocks, const PixelRect& rect) {
    if (slots_.empty())
        slots_.resize(std::size_t{1} << kSlotBits);
    Slot& slot = slots_[SlotOf(seed)];
    slot.Used = false;
    if (blocks.size() > slot.Found.Blocks.size() ||
        rect.Right > std::numeric_limits<std::int16_t>::max() ||
        rect.Bottom > std::numeric_limits<std::int16_t>::max())
        return;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const PixelBlock& b = blocks[i];
        slot.Found.Blocks[i] =
            Block{static_cast<std::int16_t>(b.Top), static_cast<std::int16_t>(b.Bottom),
                  static_cast<std::int16_t>(b.Left), static_cast<std::int16_t>(b.Right)};
    }
    slot.Found.Count = static_cast<int>(blocks.size());
    slot.Found.Rect = rect;
    slot.Closure = PixelRect{rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1};
    slot.Version = mask.Version();
    slot.Seed = seed;
    slot.Used = true;
}

}  // namespace robotsim
