/*
 * Works out which pixels of a rectangle an inscribed ellipse covers, then paints them into a
 * buffer. The row runs are remembered by size and the buffer by size and colours, so a repeated
 * request returns stored data. Pixels calls Rows first, and a size change there also discards the
 * buffer. A later call with another size or colour overwrites what was returned before.
 */
#include "raster/ellipse_shape.h"

#include <algorithm>

namespace robotsim {

const std::vector<EllipseShape::Row>& EllipseShape::Rows(int width, int height) {
    if (width == width_ && height == height_)
        return rows_;
    const std::int64_t rx = width;
    const std::int64_t ry = height;
    // The ellipse equation multiplied out to avoid division; the sum fits 64 bits while width
    // times height is at most 2^31. For 4 x 4, (0, 0) gives 288 > 256, outside, and (1, 0) gives
    // 160, inside.
    const auto inside = [&](int x, int y) {
        const std::int64_t dx = 2 * static_cast<std::int64_t>(x) + 1 - rx;
        const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - ry;
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    };
    // runs[i] is the run of row i - 1, so that the rows above the first and below the last
    // are there, empty.
    std::vector<Row> runs(static_cast<std::size_t>(height) + 2);
    // Only the left half is searched and the right end mirrored: in 4 x 4, row 0 runs from 1 to 2.
    const int middle = (width - 1) / 2;
    for (int y = 0; y < height; ++y) {
        int left = 0;
        while (left <= middle && !inside(left, y))
            ++left;
        if (left <= middle) {
            runs[static_cast<std::size_t>(y) + 1].Left = left;
            runs[static_cast<std::size_t>(y) + 1].Right = width - 1 - left;
        }
    }
    rows_.assign(static_cast<std::size_t>(height), Row{});
    for (std::size_t y = 0; y < rows_.size(); ++y) {
        const Row& above = runs[y];
        const Row& run = runs[y + 1];
        const Row& below = runs[y + 2];
        Row& row = rows_[y];
        row.Left = run.Left;
        row.Right = run.Right;
        // Within the run and under both neighbours' runs; an empty neighbour leaves none.
        if (above.Left <= above.Right && below.Left <= below.Right) {
            row.InnerLeft = std::max({run.Left + 1, above.Left, below.Left});
            row.InnerRight = std::min({run.Right - 1, above.Right, below.Right});
        }
    }
    width_ = width;
    height_ = height;
    pixelsMade_ = false;
    return rows_;
}

const PixelIndex* EllipseShape::Pixels(int width, int height, PixelIndex pen, PixelIndex brush) {
    Rows(width, height);
    if (pixelsMade_ && pen == pen_ && brush == brush_)
        return pixels_.data();
    // Pixels outside the ellipse get the pen too, so callers must copy only each row's run.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pen);
    for (std::size_t y = 0; y < rows_.size(); ++y) {
        const Row& row = rows_[y];
        if (row.InnerLeft <= row.InnerRight) {
            std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(y * width + row.InnerLeft),
                      pixels_.begin() + static_cast<std::ptrdiff_t>(y * width + row.InnerRight + 1),
                      brush);
        }
    }
    pen_ = pen;
    brush_ = brush;
    pixelsMade_ = true;
    return pixels_.data();
}

}  // namespace robotsim
