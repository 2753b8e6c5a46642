#pragma once

#include <cstdint>
#include <vector>

#include "world/border_map.h"

namespace robotsim {

// The cells that can be reached from (col, row) by stepping through sides without a wall, as
// one flag per cell indexed column first. Random walls often shut cells off, and no program
// can clean those.
std::vector<bool> ReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row);

std::int32_t CountReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row);

}  // namespace robotsim
