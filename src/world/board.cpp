/*
 * Makes a random walled board and tells where the robot is and whether a wall stands before it.
 * GenerateBoard drops the old maps, stores the new settings, places the robot, then adds the frame
 * and the random segments to the border map that CanMove reads. With drawing on, the picture is
 * prepared before the segments, because each is painted as it is made.
 */
#include "world/board.h"

#include <algorithm>
#include <cmath>

#include "runtime/errors.h"
#include "runtime/translation.h"
#include "view/board_drawing.h"

namespace robotsim {

std::int32_t InitialBorderCount(std::int32_t rows, std::int32_t cols) {
    const std::int32_t cells = rows * cols;
    const double root = std::ceil(std::sqrt(static_cast<double>(cells)));
    const auto half = static_cast<std::int32_t>(root);
    return half + half;
}

Board::Board(RandomSource& random) : random_(random), style_(StyleOf(settings_)) {
    settings_.BorderCount = InitialBorderCount(settings_.Rows, settings_.Cols);
}

std::optional<Cell> Board::RobotCell() const {
    if (!RobotOnBoard())
        return std::nullopt;
    return Here();
}

std::optional<Heading> Board::RobotHeading() const {
    if (!RobotOnBoard())
        return std::nullopt;
    return Facing();
}

// A size too small throws before anything changes, so the present board stays. The settings are
// stored ahead of the other steps because the map's allocation and GenerateBorders read them.
void Board::GenerateBoard(std::int32_t cols, std::int32_t rows, std::int32_t borderCount) {
    // Walls are drawn from interior corners, which a board narrower than two cells lacks.
    if (cols < kMinBoardSide || rows < kMinBoardSide) {
        throw BoardError(Core::Tr("A board needs at least 2 columns and 2 rows"));
    }
    if (exists_)
        ReleaseMaps();
    settings_.Cols = cols;
    settings_.Rows = rows;
    settings_.BorderCount = borderCount;
    AllocateBorderMap();
    PlaceRobot();
    if (drawing_) {
        PrepareBoardPicture(picture_, style_, cols, rows);
    } else {
        picture_.Reset(0, 0);
    }
    InitFrame(borderMap_);
    GenerateBorders();
    exists_ = true;
    ++revision_;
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

// Each segment starts at an interior corner and runs one cell length in a direction numbered
// like the headings; the two cells it separates get the matching side bits, the cell on its
// left (or above it) first.
void Board::GenerateBorders() {
    for (std::int32_t n = 0; n < settings_.BorderCount; ++n) {
        // With 5 columns the remainder is 0 to 3 and the corner's column 1 to 4, never on the
        // outer edge. One column would divide by zero.
        const std::int32_t x = random_.Draw() % (settings_.Cols - 1);
        const std::int32_t y = random_.Draw() % (settings_.Rows - 1);
        const Heading d = *Heading::FromValue(random_.Draw() % 4);
        const LatticeCorner start{x + 1, y + 1};
        const LatticeCorner end{start.I + d.ColStep(), start.J + d.RowStep()};
        const bool vertical = d.ColStep() == 0;
        // Ordering the ends makes the direction of the run irrelevant. From corner (3, 2) east to
        // (4, 2), low is (3, 2), and the wall parts cell (3, 1) from (3, 2) below it.
        const LatticeCorner low{std::min(start.I, end.I), std::min(start.J, end.J)};
        const Cell first = vertical ? Cell{low.I - 1, low.J} : Cell{low.I, low.J - 1};
        const Heading across = vertical ? Heading::East() : Heading::South();
        const Cell second = first.Neighbour(across);
        AddSide(borderMap_, first.Col, first.Row, across.Side());
        AddSide(borderMap_, second.Col, second.Row, across.Reversed().Side());
        if (drawing_)
            DrawBorderSegment(picture_, style_, start, end);
    }
}

bool Board::CanMove() const {
    // Without a robot on the board there is no cell or heading to test, so the answer is no.
    if (!RobotOnBoard())
        return false;
    return !HasWall(borderMap_, Here(), Facing());
}

}  // namespace robotsim
