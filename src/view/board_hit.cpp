/*
 * Maps a point of the picture to the wall place or cell under it, and lists the cells to be
 * hatched as shut off. Both work from the cell size alone, without reading the picture.
 */
#include "view/board_hit.h"

#include <algorithm>
#include <cstdlib>

namespace robotsim {
namespace {

// The grid line a coordinate is within reach of, or -1.
int NearLine(int v, int cellSize, int reach) {
    const int line = (v + cellSize / 2) / cellSize;
    return std::abs(v - line * cellSize) <= reach ? line : -1;
}

}  // namespace

BoardHit HitTest(const BoardStyle& style, std::int32_t cols, std::int32_t rows, int x, int y,
                 int reach) {
    const int s = style.CellSize;
    if (s <= 0 || x < 0 || y < 0 || x >= cols * s || y >= rows * s)
        return {};
    // For cells of 25 the reach is at most 8, which leaves offsets 9 to 16 as the inside.
    reach = std::clamp(reach, 0, (s - 1) / 3);
    const int vertical = NearLine(x, s, reach);
    const int horizontal = NearLine(y, s, reach);
    const Cell cell{x / s, y / s};
    if (vertical >= 0 && horizontal >= 0)
        return {};  // a lattice corner: which wall would be meant?
    if (vertical >= 0) {
        if (vertical == 0 || vertical == cols)
            return {};
        // Named from the cell on its left, so a wall has one form whichever side was clicked.
        return {BoardHit::Kind::WallPlace, Cell{vertical - 1, cell.Row}, Heading::East()};
    }
    if (horizontal >= 0) {
        if (horizontal == 0 || horizontal == rows)
            return {};
        return {BoardHit::Kind::WallPlace, Cell{cell.Col, horizontal - 1}, Heading::South()};
    }
    return {BoardHit::Kind::CellInside, cell, Heading::East()};
}

std::vector<PixelRect> ShutOffAreas(const BoardStyle& style, std::int32_t cols, std::int32_t rows,
                                    const std::vector<bool>& reached) {
    std::vector<PixelRect> areas;
    const int s = style.CellSize;
    for (std::int32_t c = 0; c < cols; ++c) {
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::size_t index = static_cast<std::size_t>(c) * rows + r;
            // A cell beyond the end of reached counts as reached and gets no hatch.
            if (index < reached.size() && !reached[index])
                areas.push_back(PixelRect{c * s + 1, r * s + 1, (c + 1) * s, (r + 1) * s});
        }
    }
    return areas;
}

}  // namespace robotsim
