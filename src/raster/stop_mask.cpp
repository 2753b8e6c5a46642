/*
 * Builds the bit rows from the pixels and keeps a ring of changed rectangles, so that a result
 * found at one version can be checked against later changes. Build and Reset lay out fresh rows
 * and raise the floor to the new version, which makes anything found earlier count as changed.
 * NoteChange then adds one version and one rectangle at a time.
 */
#include "raster/stop_mask.h"

#include <algorithm>

namespace robotsim {

bool StopMask::UnchangedSince(std::uint64_t since, const PixelRect& area) const {
    // A gap wider than the ring has lost its oldest rectangles: at version 70, since 6 still finds
    // changes 7 to 70, while since 5 answers false.
    if (since < floor_ || version_ - since > changes_.size())
        return false;
    for (std::uint64_t v = since + 1; v <= version_; ++v) {
        if (changes_[v % changes_.size()].Intersects(area))
            return false;
    }
    return true;
}

void StopMask::NoteChange(const PixelRect& area) {
    ++version_;
    changes_[version_ % changes_.size()] = area;
}

void StopMask::Allocate(int width, int height) {
    pending_ = PixelRect{};
    words_ = (static_cast<std::size_t>(width) + 63) / 64;
    bits_.assign(words_ * static_cast<std::size_t>(height), 0);
    // The padding past the last column stays set for good: only columns are ever assigned.
    if (width % 64 != 0) {
        const std::uint64_t padding = ~std::uint64_t{0} << (width % 64);
        for (int y = 0; y < height; ++y)
            Row(y)[words_ - 1] = padding;
    }
}

void StopMask::Build(const PixelIndex* pixels, int width, int height, PixelIndex color) {
    Allocate(width, height);
    color_ = color;
    floor_ = ++version_;
    for (int y = 0; y < height; ++y) {
        const PixelIndex* const line = pixels + static_cast<std::size_t>(y) * width;
        std::uint64_t* const row = Row(y);
        for (int x = 0; x < width; ++x)
            row[x / 64] |= static_cast<std::uint64_t>(line[x] == color) << (x % 64);
    }
}

void StopMask::Reset(int width, int height, PixelIndex fill) {
    if (!color_)
        return;
    Allocate(width, height);
    floor_ = ++version_;
    if (fill == *color_) {
        for (int y = 0; y < height; ++y)
            Assign(y, 0, width, true);
    }
}

}  // namespace robotsim
