#pragma once

#include <optional>
#include <string>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "view/board_hit.h"
#include "world/board.h"

namespace robotsim {

// Editing the board by hand, as every front end's board takes it. Each gives the name of the
// change for undo ("Wall", "Place the robot", "Turn the robot"), or nothing when it changed
// nothing.

// Adds the wall on that side of the cell, or takes it away; the frame stays.
std::optional<std::string> EditWall(Board& board, Cell cell, Heading side);
// Places the robot on the cell, or turns it right when it stands there.
std::optional<std::string> EditCell(Board& board, Cell cell);
// A click on the board's picture at (x, y): on the line between two cells (within reach
// pixels of it), that wall; inside a cell, the robot.
std::optional<std::string> ClickBoard(Board& board, int x, int y, int reach = kLineReach);

}  // namespace robotsim
