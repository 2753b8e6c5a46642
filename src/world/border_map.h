#pragma once

#include <cstdint>

#include "geometry/heading.h"
#include "world/cell_matrix.h"

namespace robotsim {

// Side bits of a cell in the border map. The side a heading faces is Heading::Side().
inline constexpr std::int32_t SideNorth = Heading::North().Side();
inline constexpr std::int32_t SideEast = Heading::East().Side();
inline constexpr std::int32_t SideSouth = Heading::South().Side();
inline constexpr std::int32_t SideWest = Heading::West().Side();

// For every cell, the set of its sides that carry a wall. An interior wall is recorded on
// both cells it separates, so it blocks both ways.
using BorderMap = CellMatrix;

// Adds a side bit to the cell's value (a bitwise or).
void AddSide(BorderMap& map, std::int32_t col, std::int32_t row, std::int32_t side);

// Resets every cell to the outer frame alone.
void InitFrame(BorderMap& map);

// Whether the side of the cell that heading faces carries a wall (or the frame).
inline bool HasWall(const BorderMap& map, Cell cell, Heading heading) {
    return (map.At(cell.Col, cell.Row) & heading.Side()) != 0;
}

}  // namespace robotsim
