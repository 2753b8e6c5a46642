#pragma once

#include <string>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "world/board.h"

namespace robotsim {

// The board in words, as every front end says it to a screen reader. Columns and rows are
// counted from 0, as board files and the board's description count them.

// Where the robot is and faces, or where it crashed, and how many cells are cleaned: "the
// robot is in column 3, row 4, facing north; 1 cell cleaned".
std::string RobotStateText(const Board& board);
// One cell as the cell cursor meets it: its place, its walls (the frame's included), the
// robot when it stands or crashed there, and whether it is cleaned: "column 4, row 2; walls
// north and east; the robot, facing west; cleaned". Empty for a cell off the board.
std::string CellText(const Board& board, Cell cell);
// What an edit by keys did, told after it: "wall east of column 4, row 2 added" (or "taken
// away"), "the frame stays north of column 4, row 0" when nothing changed; and the robot
// placed or turned on a cell, "robot in column 4, row 2, facing north".
std::string WallEditText(const Board& board, Cell cell, Heading side, bool changed);
std::string CellEditText(const Board& board, Cell cell);
// A cell's place, "column 3, row 4", and a heading as the robot faces it, "facing north".
std::string PlaceText(Cell cell);
std::string FacingText(Heading heading);
// A heading in the learner's language ("north"); board files keep the English names.
std::string HeadingWord(Heading heading);

}  // namespace robotsim
