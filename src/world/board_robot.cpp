#include "view/board_drawing.h"
#include "world/board.h"

namespace robotsim {

void Board::PlaceRobot() {
    robot_.Col = random_.Draw() % settings_.Cols;
    robot_.Row = random_.Draw() % settings_.Rows;
    robot_.Heading = random_.Draw() % 4;
    robot_.CleanMap.Allocate(settings_.Cols, settings_.Rows);
    crash_.reset();
}

void Board::ReleaseCleanMap() {
    robot_.CleanMap.Release();
    markedCells_ = 0;
    marksHash_ = 0;
    ++revision_;
    robot_.Col = robot_.Row = robot_.Heading = -1;
}

void Board::PaintRobotCell() {
    if (drawing_)
        PaintCell(picture_, style_, Here(), CleanHere());
}

void Board::DrawRobotHere() {
    if (drawing_ && RobotOnBoard())
        DrawRobot(picture_, style_, Here(), Facing(), CleanHere());
}

void Board::TurnLeft() {
    if (!RobotOnBoard())
        return;
    robot_.Heading = Facing().TurnedLeft().Value();
    PaintRobotCell();
    DrawRobotHere();
}

void Board::TurnRight() {
    // Three quarters to the left, each drawn: the robot's line points three ways in turn, and
    // where it reached over a wall it stays in the picture. Undrawn, only the heading changes.
    if (!drawing_) {
        if (RobotOnBoard())
            robot_.Heading = Facing().TurnedRight().Value();
        return;
    }
    for (int i = 0; i < 3; ++i)
        TurnLeft();
}

MoveResult Board::GoForward() {
    if (!RobotOnBoard())
        return MoveResult::NoRobot;
    if (!CanMove()) {
        // The picture keeps showing the robot where it crashed.
        crash_ = CrashSite{Here(), Facing()};
        robot_.Col = robot_.Row = robot_.Heading = -1;
        return MoveResult::Crashed;
    }
    PaintRobotCell();
    const Cell next = Here().Neighbour(Facing());
    robot_.Col = next.Col;
    robot_.Row = next.Row;
    DrawRobotHere();
    return MoveResult::Moved;
}

void Board::CleanCell() {
    if (!RobotOnBoard())
        return;
    std::int32_t& mark = robot_.CleanMap.At(robot_.Col, robot_.Row);
    if (mark == 0) {
        ++markedCells_;
        marksHash_ ^= MarkKey(robot_.Col, robot_.Row);
    }
    mark = 1;
    DrawRobotHere();
}

void Board::ClearCleanMap() {
    if (!exists_)
        return;
    for (std::int32_t c = 0; c < settings_.Cols; ++c) {
        for (std::int32_t r = 0; r < settings_.Rows; ++r) {
            robot_.CleanMap.At(c, r) = 0;
            if (drawing_)
                PaintCell(picture_, style_, Cell{c, r}, false);
        }
    }
    markedCells_ = 0;
    marksHash_ = 0;
    DrawRobotHere();
}

bool Board::IsCellClean() const {
    return RobotOnBoard() && CleanHere();
}

bool Board::AllCellsClean() const {
    // The count is kept as marks change, so this test costs nothing on large boards.
    return markedCells_ == robot_.CleanMap.Cols() * robot_.CleanMap.Rows();
}

std::int32_t Board::CoinFlip() {
    ++coinFlips_;
    return random_.Draw() % 2;
}

std::uint64_t MarkKey(std::int32_t col, std::int32_t row) {
    // SplitMix64's finaliser of the cell's place: well spread, and the same on every machine.
    std::uint64_t z = (static_cast<std::uint64_t>(col) << 32 | static_cast<std::uint32_t>(row)) +
                      0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace robotsim
