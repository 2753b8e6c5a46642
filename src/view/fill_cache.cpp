#include "view/fill_cache.h"

#include <algorithm>

namespace robotsim {

const FillCache::Region* FillCache::Find(std::uint32_t seed, std::uint64_t version) const {
    if (slots_.empty())
        return nullptr;
    const Slot& slot = slots_[SlotOf(seed)];
    return slot.Version == version && slot.Seed == seed ? &slot.Found : nullptr;
}

void FillCache::Keep(std::uint32_t seed, std::uint64_t version,
                     const std::vector<PixelBlock>& blocks, const PixelRect& rect) {
    if (slots_.empty())
        slots_.resize(std::size_t{1} << kSlotBits);
    Slot& slot = slots_[SlotOf(seed)];
    if (blocks.size() > slot.Found.Blocks.size()) {
        slot.Version = 0;
        return;
    }
    slot.Seed = seed;
    slot.Version = version;
    slot.Found.Rect = rect;
    slot.Found.Count = static_cast<int>(blocks.size());
    std::copy(blocks.begin(), blocks.end(), slot.Found.Blocks.begin());
}

}  // namespace robotsim
