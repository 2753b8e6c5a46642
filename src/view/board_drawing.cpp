/*
 * Draws the board on a canvas by pen lines and flood fills bounded by the line colour. The picture
 * is prepared first, then come the border segments, then cells and the robot, which are repainted
 * one cell at a time. The canvas keeps its pen and brush between calls, so the order matters.
 */
#include "view/board_drawing.h"

namespace robotsim {

void PrepareBoardPicture(Canvas& canvas, const BoardStyle& style, std::int32_t cols,
                         std::int32_t rows) {
    const std::int32_t s = style.CellSize;
    const std::int32_t right = cols * s;
    const std::int32_t bottom = rows * s;
    canvas.Reset(PictureWidth(style, cols), PictureHeight(style, rows));

    canvas.SetPenWidth(style.ThinPenWidth);
    canvas.SetPenColor(style.LineColor);
    for (std::int32_t i = 1; i < rows; ++i) {
        canvas.MoveTo(0, i * s);
        canvas.LineTo(right, i * s);
    }
    for (std::int32_t i = 1; i < cols; ++i) {
        canvas.MoveTo(i * s, 0);
        canvas.LineTo(i * s, bottom);
    }

    canvas.SetPenWidth(style.ThickPenWidth);
    canvas.MoveTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
    canvas.LineTo(0, 0);
}

// Does not set the pen colour. DrawRobot leaves the pen blue, so segments belong before the first
// robot is drawn.
void DrawBorderSegment(Canvas& canvas, const BoardStyle& style, LatticeCorner a, LatticeCorner b) {
    const std::int32_t s = style.CellSize;
    canvas.SetPenWidth(style.ThickPenWidth);
    canvas.MoveTo(a.I * s, a.J * s);
    canvas.LineTo(b.I * s, b.J * s);
}

void PaintCell(Canvas& canvas, const BoardStyle& style, Cell cell, bool cleaned) {
    const std::int32_t s = style.CellSize;
    const std::int32_t cx = cell.Col * s + s / 2;
    const std::int32_t cy = cell.Row * s + s / 2;
    canvas.SetBrushColor(kWhite);
    // Filling with white first wipes an old robot or clean mark. The lines around the cell must be
    // unbroken, or the fill runs into its neighbours.
    canvas.FloodFill(cx + 1, cy + 1, style.LineColor);
    if (cleaned) {
        canvas.SetBrushColor(style.CleanColor);
        canvas.FloodFill(cx, cy, style.LineColor);
    }
}

void DrawRobot(Canvas& canvas, const BoardStyle& style, Cell cell, Heading heading, bool cleaned) {
    PaintCell(canvas, style, cell, cleaned);

    const std::int32_t s = style.CellSize;
    const std::int32_t h = s / 2;
    canvas.SetPenWidth(style.ThinPenWidth);
    canvas.SetPenColor(style.RobotColor);
    canvas.SetBrushColor(style.RobotColor);
    // The box stays inside the grid lines: for column 2 and cells of 25 it runs from 52 to 73,
    // between the lines at 50 and 75.
    canvas.Ellipse(cell.Col * s + 2, cell.Row * s + 2, (cell.Col + 1) * s - 2,
                   (cell.Row + 1) * s - 2);

    // The heading line runs from the centre half a cell towards the side faced.
    const std::int32_t cx = cell.Col * s + h;
    const std::int32_t cy = cell.Row * s + h;
    canvas.MoveTo(cx, cy);
    canvas.SetPenColor(kBlue);
    // LineTo leaves out its end point, so a line west from 62 towards 50 stops at 51 and the grid
    // line stays whole for later fills.
    canvas.LineTo(cx + heading.ColStep() * h, cy + heading.RowStep() * h);
}

}  // namespace robotsim
