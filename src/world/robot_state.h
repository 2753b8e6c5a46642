#pragma once

#include <cstdint>

#include "world/cell_matrix.h"

namespace robotsim {

// The one robot: its cell, the direction it faces (0 North, 1 East, 2 South, 3 West) and the
// cleaned marks of every cell (0 or 1). Col, Row and Heading are all -1 while there is no
// robot on the board: before the first board, and in the game-over state after a crash.
struct RobotState {
    std::int32_t Col = -1;
    std::int32_t Row = -1;
    std::int32_t Heading = -1;
    CellMatrix CleanMap;
};

}  // namespace robotsim
