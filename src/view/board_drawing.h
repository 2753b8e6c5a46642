#pragma once

#include <cstdint>

#include "view/board_settings.h"
#include "view/canvas.h"

namespace robotsim {

// A lattice corner: where vertical grid line I meets horizontal grid line J.
struct LatticeCorner {
    std::int32_t I = 0;
    std::int32_t J = 0;
};

// The board's drawing operations. They take what they paint as values and never read the
// world, so the world can call them without the view knowing it.

// Makes the picture anew at the board's size, all white, then draws the thin interior grid
// lines and the thick outer frame.
void PrepareBoardPicture(Canvas& canvas, const BoardSettings& settings);

// One border segment between two corners one cell apart, with the thick pen in the pen colour
// left by PrepareBoardPicture.
void DrawBorderSegment(Canvas& canvas, const BoardSettings& settings, LatticeCorner a,
                       LatticeCorner b);

// The background of cell (col, row): white, or the clean colour when marked. The fills stop
// only at the line colour, so the grid and border bands stay and anything else is erased.
void PaintCell(Canvas& canvas, const BoardSettings& settings, std::int32_t col, std::int32_t row,
               bool cleaned);

// The robot in cell (col, row) facing heading (0 North .. 3 West), on the cell's background.
void DrawRobot(Canvas& canvas, const BoardSettings& settings, std::int32_t col, std::int32_t row,
               std::int32_t heading, bool cleaned);

}  // namespace robotsim
