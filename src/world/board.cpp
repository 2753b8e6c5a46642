#include "world/board.h"

#include <cmath>

#include "runtime/errors.h"
#include "view/board_drawing.h"

namespace robotsim {

std::int32_t InitialBorderCount(std::int32_t rows, std::int32_t cols) {
    const std::int32_t cells = rows * cols;
    const double root = std::ceil(std::sqrt(static_cast<double>(cells)));
    const auto half = static_cast<std::int32_t>(root);
    return half + half;
}

Board::Board(RandomSource& random, ModalMessage& messages) : random_(random), messages_(messages) {
    settings_.BorderCount = InitialBorderCount(settings_.Rows, settings_.Cols);
}

void Board::GenerateBoard(std::int32_t cols, std::int32_t rows, std::int32_t borderCount) {
    // Walls are drawn from interior corners, which a board narrower than two cells lacks.
    if (cols < kMinBoardSide || rows < kMinBoardSide) {
        throw BoardError("A board needs at least 2 columns and 2 rows");
    }
    if (exists_)
        ReleaseMaps();
    settings_.Cols = cols;
    settings_.Rows = rows;
    settings_.BorderCount = borderCount;
    AllocateBorderMap();
    PlaceRobot();
    if (drawing_) {
        PrepareBoardPicture(picture_, settings_);
    } else {
        picture_.Reset(0, 0);
    }
    InitFrame(borderMap_);
    GenerateBorders();
    exists_ = true;
    ClearCleanMap();
    DrawRobotHere();
}

void Board::AllocateBorderMap() {
    borderMap_.Allocate(settings_.Cols, settings_.Rows);
}

void Board::ReleaseMaps() {
    borderMap_.Release();
    ReleaseCleanMap();
    exists_ = false;
}

void Board::GenerateBorders() {
    for (std::int32_t n = 0; n < settings_.BorderCount; ++n) {
        const std::int32_t x = random_.Draw() % (settings_.Cols - 1);
        const std::int32_t y = random_.Draw() % (settings_.Rows - 1);
        const std::int32_t d = random_.Draw() % 4;
        const LatticeCorner start{x + 1, y + 1};
        LatticeCorner end = start;
        switch (d) {
            case 0:  // up
                end = {x + 1, y};
                AddSide(borderMap_, x, y, SideEast);
                AddSide(borderMap_, x + 1, y, SideWest);
                break;
            case 1:  // right
                end = {x + 2, y + 1};
                AddSide(borderMap_, x + 1, y, SideSouth);
                AddSide(borderMap_, x + 1, y + 1, SideNorth);
                break;
            case 2:  // down
                end = {x + 1, y + 2};
                AddSide(borderMap_, x, y + 1, SideEast);
                AddSide(borderMap_, x + 1, y + 1, SideWest);
                break;
            default:  // left
                end = {x, y + 1};
                AddSide(borderMap_, x, y, SideSouth);
                AddSide(borderMap_, x, y + 1, SideNorth);
                break;
        }
        if (drawing_)
            DrawBorderSegment(picture_, settings_, start, end);
    }
}

bool Board::CanMove() const {
    if (!RobotOnBoard())
        return false;
    return (borderMap_.At(robot_.Col, robot_.Row) & SideFacing(robot_.Heading)) == 0;
}

}  // namespace robotsim
