#pragma once

#include <cstdint>
#include <optional>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "world/border_map.h"
#include "world/cell_matrix.h"

namespace robotsim {

// Everything that makes a board, as a value: its size, every wall (the frame included, each
// interior wall on both cells), where the robot stands and faces, and the cleaned marks. Board
// files hold one; the window's undo keeps them; a board can be rebuilt from one exactly.
struct BoardDescription {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    BorderMap Borders;
    std::optional<Cell> Robot;  // none: no robot on the board, as after a crash
    Heading RobotHeading = Heading::North();
    CellMatrix Marks;  // 1 for a cleaned cell, else 0

    friend bool operator==(const BoardDescription&, const BoardDescription&) = default;
};

}  // namespace robotsim
