#include "view/board_hit.h"

#include <cstdlib>

namespace robotsim {
namespace {

// The grid line a coordinate is near, or -1.
int NearLine(int v, int cellSize) {
    const int line = (v + cellSize / 2) / cellSize;
    return std::abs(v - line * cellSize) <= kLineReach ? line : -1;
}

}  // namespace

BoardHit HitTest(const BoardStyle& style, std::int32_t cols, std::int32_t rows, int x, int y) {
    const int s = style.CellSize;
    if (s <= 0 || x < 0 || y < 0 || x >= cols * s || y >= rows * s)
        return {};
    const int vertical = NearLine(x, s);
    const int horizontal = NearLine(y, s);
    const Cell cell{x / s, y / s};
    if (vertical >= 0 && horizontal >= 0)
        return {};  // a lattice corner: which wall would be meant?
    if (vertical >= 0) {
        if (vertical == 0 || vertical == cols)
            return {};
        return {BoardHit::Kind::WallPlace, Cell{vertical - 1, cell.Row}, Heading::East()};
    }
    if (horizontal >= 0) {
        if (horizontal == 0 || horizontal == rows)
            return {};
        return {BoardHit::Kind::WallPlace, Cell{cell.Col, horizontal - 1}, Heading::South()};
    }
    return {BoardHit::Kind::CellInside, cell, Heading::East()};
}

}  // namespace robotsim
