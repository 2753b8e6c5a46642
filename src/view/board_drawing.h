#pragma once

#include <cstdint>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "raster/canvas.h"
#include "view/board_style.h"

namespace robotsim {

// The board's drawing operations. They take what they paint as values and never read the
// world, so the world can call them without the view knowing it.

// Makes the picture anew at the size of a cols x rows board, all white, then draws the thin
// interior grid lines and the thick outer frame.
void PrepareBoardPicture(Canvas& canvas, const BoardStyle& style, std::int32_t cols,
                         std::int32_t rows);

// One border segment between two corners one cell apart, with the thick pen in the pen colour
// left by PrepareBoardPicture.
void DrawBorderSegment(Canvas& canvas, const BoardStyle& style, LatticeCorner a, LatticeCorner b);

// The background of a cell: white, or the clean colour when marked. The fills stop only at the
// line colour, so the grid and border bands stay and anything else is erased.
void PaintCell(Canvas& canvas, const BoardStyle& style, Cell cell, bool cleaned);

// The robot in a cell facing heading, on the cell's background.
void DrawRobot(Canvas& canvas, const BoardStyle& style, Cell cell, Heading heading, bool cleaned);

}  // namespace robotsim
