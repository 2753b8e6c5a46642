#pragma once

#include <cstdint>

#include "world/cell_matrix.h"

namespace robotsim {

// Side bits of a cell in the border map. The side a heading faces is 1 shifted left by it.
inline constexpr std::int32_t SideNorth = 1;
inline constexpr std::int32_t SideEast = 2;
inline constexpr std::int32_t SideSouth = 4;
inline constexpr std::int32_t SideWest = 8;

// For every cell, the set of its sides that carry a wall. An interior wall is recorded on
// both cells it separates, so it blocks both ways.
using BorderMap = CellMatrix;

// Adds a side bit to the cell's value (a bitwise or).
void AddSide(BorderMap& map, std::int32_t col, std::int32_t row, std::int32_t side);

// Resets every cell to the outer frame alone.
void InitFrame(BorderMap& map);

// The side bit that a heading (0 North .. 3 West) faces.
inline std::int32_t SideFacing(std::int32_t heading) {
    return 1 << heading;
}

}  // namespace robotsim
