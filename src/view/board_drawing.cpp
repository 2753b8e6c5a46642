#include "view/board_drawing.h"

namespace robotsim {

void PrepareBoardPicture(Canvas& canvas, const BoardSettings& settings) {
    const std::int32_t s = settings.CellSize;
    const std::int32_t right = settings.Cols * s;
    const std::int32_t bottom = settings.Rows * s;
    canvas.Reset(PictureWidth(settings), PictureHeight(settings));

    canvas.SetPenWidth(settings.ThinPenWidth);
    canvas.SetPenColor(static_cast<Color>(settings.LineColor));
    for (std::int32_t i = 1; i < settings.Rows; ++i) {
        canvas.MoveTo(0, i * s);
        canvas.LineTo(right, i * s);
    }
    for (std::int32_t i = 1; i < settings.Cols; ++i) {
        canvas.MoveTo(i * s, 0);
        canvas.LineTo(i * s, bottom);
    }

    canvas.SetPenWidth(settings.ThickPenWidth);
    canvas.MoveTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
    canvas.LineTo(0, 0);
}

void DrawBorderSegment(Canvas& canvas, const BoardSettings& settings, LatticeCorner a,
                       LatticeCorner b) {
    const std::int32_t s = settings.CellSize;
    canvas.SetPenWidth(settings.ThickPenWidth);
    canvas.MoveTo(a.I * s, a.J * s);
    canvas.LineTo(b.I * s, b.J * s);
}

void PaintCell(Canvas& canvas, const BoardSettings& settings, std::int32_t col, std::int32_t row,
               bool cleaned) {
    const std::int32_t s = settings.CellSize;
    const std::int32_t cx = col * s + s / 2;
    const std::int32_t cy = row * s + s / 2;
    const auto boundary = static_cast<Color>(settings.LineColor);
    canvas.SetBrushColor(kWhite);
    canvas.FloodFill(cx + 1, cy + 1, boundary);
    if (cleaned) {
        canvas.SetBrushColor(static_cast<Color>(settings.CleanColor));
        canvas.FloodFill(cx, cy, boundary);
    }
}

void DrawRobot(Canvas& canvas, const BoardSettings& settings, std::int32_t col, std::int32_t row,
               std::int32_t heading, bool cleaned) {
    PaintCell(canvas, settings, col, row, cleaned);

    const std::int32_t s = settings.CellSize;
    const std::int32_t h = s / 2;
    const auto robotColor = static_cast<Color>(settings.RobotColor);
    canvas.SetPenWidth(settings.ThinPenWidth);
    canvas.SetPenColor(robotColor);
    canvas.SetBrushColor(robotColor);
    canvas.Ellipse(col * s + 2, row * s + 2, (col + 1) * s - 2, (row + 1) * s - 2);

    const std::int32_t cx = col * s + h;
    const std::int32_t cy = row * s + h;
    canvas.MoveTo(cx, cy);
    canvas.SetPenColor(kBlue);
    switch (heading) {
        case 0:
            canvas.LineTo(cx, cy - h);
            break;
        case 1:
            canvas.LineTo(cx + h, cy);
            break;
        case 2:
            canvas.LineTo(cx, cy + h);
            break;
        default:
            canvas.LineTo(cx - h, cy);
            break;
    }
}

}  // namespace robotsim
