#include "raster/fill_cache.h"

#include <algorithm>
#include <limits>
#include <span>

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
    return Rect == other.Rect && Count == other.Count &&
           std::equal(Blocks.begin(), Blocks.begin() + Count, other.Blocks.begin(),
                      [](const Block& a, const Block& b) {
                          return a.Top == b.Top && a.Bottom == b.Bottom && a.Left == b.Left &&
                                 a.Right == b.Right;
                      });
}

bool FillCache::Holds(std::uint64_t& version, const Region& region, const StopMask& mask, int width,
                      int height) {
    const PixelRect& r = region.Rect;
    if (version == 0)
        return false;
    if (!mask.UnchangedSince(version,
                             PixelRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}) &&
        !Matches(region, mask, width, height))
        return false;
    version = mask.Version();
    return true;
}

// Its pixels' bits are clear and every pixel beside it is set: then it is a connected set of
// clear bits (it was one when found, and its shape has not changed) that no clear bit touches,
// so it is the region of any seed in it. Each row's run is checked for being a whole run of
// clear bits, which covers the pixels left and right; above a block's first row and below its
// last, the pixels that no other block of the region holds must be set.
bool FillCache::Matches(const Region& region, const StopMask& mask, int width, int height) {
    if (region.Rect.Right > width || region.Rect.Bottom > height)
        return false;
    const auto blocks = std::span(region.Blocks.data(), static_cast<std::size_t>(region.Count));
    // Row y over [left, right]: set wherever no other block holds it.
    const auto edgeSet = [&](int y, int left, int right) {
        for (const Block& other : blocks) {
            if (y >= other.Top && y < other.Bottom && other.Left <= left && other.Right >= right)
                return true;
        }
        const std::uint64_t* row = mask.Row(y);
        for (auto w = static_cast<unsigned>(left) / 64; w <= static_cast<unsigned>(right) / 64;
             ++w) {
            std::uint64_t need = StopMask::WordBits(w, left, right);
            for (const Block& other : blocks) {
                if (y >= other.Top && y < other.Bottom)
                    need &= ~StopMask::WordBits(w, other.Left, other.Right);
            }
            if ((row[w] & need) != need)
                return false;
        }
        return true;
    };
    for (const Block& b : blocks) {
        if (const StopMask::RunBits run(b.Left, b.Right, width); run.Fits) {
            const std::uint64_t* bits = mask.Row(b.Top) + run.Word;
            for (int y = b.Top; y < b.Bottom; ++y, bits += mask.Words()) {
                if (!StopMask::Repeats(run, bits))
                    return false;
            }
        } else {
            for (int y = b.Top; y < b.Bottom; ++y) {
                const std::uint64_t* row = mask.Row(y);
                if ((b.Left > 0 && !StopMask::Test(row, b.Left - 1)) ||
                    mask.NextSet(row, b.Left) != b.Right + 1)
                    return false;
            }
        }
        if ((b.Top > 0 && !edgeSet(b.Top - 1, b.Left, b.Right)) ||
            (b.Bottom < height && !edgeSet(b.Bottom, b.Left, b.Right)))
            return false;
    }
    return true;
}

const FillCache::Region* FillCache::Find(int x, int y, std::uint32_t seed, const StopMask& mask,
                                         int width, int height) {
    if (last_.Version != 0 && last_.Found.Holds(x, y))
        return Holds(last_.Version, last_.Found, mask, width, height) ? &last_.Found : nullptr;
    if (width != width_ || height != height_)
        return nullptr;
    Slot* const slot = SlotAt(x, y);
    if (slot == nullptr || slot->Seed != seed ||
        !Holds(slot->Version, slot->Found, mask, width, height))
        return nullptr;
    last_ = *slot;
    return &last_.Found;
}

void FillCache::Keep(int x, int y, std::uint32_t seed, const StopMask& mask,
                     const std::vector<PixelBlock>& blocks, const PixelRect& rect, int width,
                     int height) {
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

    if (width != width_ || height != height_ || slots_.empty()) {
        // Squares of at least 24 pixels, as many as fit in 1024.
        width_ = width;
        height_ = height;
        square_ = 24;
        while (static_cast<std::size_t>((width + square_ - 1) / square_) *
                   static_cast<std::size_t>((height + square_ - 1) / square_) >
               1024)
            square_ *= 2;
        across_ = static_cast<std::size_t>((width + square_ - 1) / square_);
        slots_.assign(across_ * static_cast<std::size_t>((height + square_ - 1) / square_), Slot{});
    }
    *SlotAt(x, y) = last_;
}

}  // namespace robotsim
