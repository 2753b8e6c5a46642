/*
 * Places, turns, moves and draws the robot, and keeps the cleaned marks with their running count.
 * Turning, moving and cleaning do nothing unless RobotOnBoard holds, so a crash, which sets the
 * position to -1, stops them all until a robot is placed again.
 */
#include "view/board_drawing.h"
#include "world/board.h"

namespace robotsim {

bool Board::RobotOnBoard() const {
    return exists_ && robot_.CleanMap.Contains(robot_.Col, robot_.Row) && robot_.Heading >= 0 &&
           robot_.Heading <= 3;
}

// The draws are taken in the order column, row, heading; another order would put the robot
// elsewhere for the same seed.
void Board::PlaceRobot() {
    robot_.Col = random_.Draw() % settings_.Cols;
    robot_.Row = random_.Draw() % settings_.Rows;
    robot_.Heading = random_.Draw() % 4;
    robot_.CleanMap.Allocate(settings_.Cols, settings_.Rows);
}

void Board::ReleaseCleanMap() {
    robot_.CleanMap.Release();
    markedCells_ = 0;
    robot_.Col = robot_.Row = robot_.Heading = -1;
}

void Board::PaintRobotCell() {
    if (!drawing_)
        return;
    PaintCell(picture_, settings_, robot_.Col, robot_.Row,
              robot_.CleanMap.At(robot_.Col, robot_.Row) != 0);
}

void Board::DrawRobotHere() {
    if (!RobotOnBoard())
        return;
    DrawRobot(picture_, settings_, robot_.Col, robot_.Row, robot_.Heading,
              robot_.CleanMap.At(robot_.Col, robot_.Row) != 0);
}

void Board::TurnLeft() {
    if (!RobotOnBoard())
        return;
    // Left counts down through the headings and wraps: 2, 1, 0, then 3.
    robot_.Heading = robot_.Heading == 0 ? 3 : robot_.Heading - 1;
    PaintRobotCell();
    DrawRobotHere();
}

// Three left turns make one right turn: from 1 the heading goes 0, 3, 2.
void Board::TurnRight() {
    for (int i = 0; i < 3; ++i)
        TurnLeft();
}

void Board::GoForward() {
    if (!RobotOnBoard())
        return;
    if (!CanMove()) {
        // The picture keeps showing the robot where it crashed.
        robot_.Col = robot_.Row = robot_.Heading = -1;
        messages_.Show("Game Over!");
        return;
    }
    // Painting the cell without the robot has to come before Col or Row changes, or the old
    // picture of the robot would stay behind.
    PaintRobotCell();
    switch (robot_.Heading) {
        case 0:
            --robot_.Row;
            break;
        case 1:
            ++robot_.Col;
            break;
        case 2:
            ++robot_.Row;
            break;
        default:
            --robot_.Col;
            break;
    }
    DrawRobotHere();
}

void Board::CleanCell() {
    if (!RobotOnBoard())
        return;
    std::int32_t& mark = robot_.CleanMap.At(robot_.Col, robot_.Row);
    // Cleaning a cell twice must not count twice, because AllCellsClean compares this count with
    // the number of cells.
    if (mark == 0)
        ++markedCells_;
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
                PaintCell(picture_, settings_, c, r, false);
        }
    }
    markedCells_ = 0;
    DrawRobotHere();
}

bool Board::IsCellClean() const {
    return RobotOnBoard() && robot_.CleanMap.At(robot_.Col, robot_.Row) != 0;
}

bool Board::AllCellsClean() const {
    // The count is kept as marks change, so this test costs nothing on large boards.
    return markedCells_ == robot_.CleanMap.Cols() * robot_.CleanMap.Rows();
}

std::int32_t Board::CoinFlip() {
    return random_.Draw() % 2;
}

}  // namespace robotsim
