/*
 * Drives the robot through Board's operations and checks its state, the cells marked clean and the
 * pixels drawn. Scripted draws fix where the robot and a wall go, so each test knows its starting
 * position exactly. A crash takes the robot off the board, and from then on its operations change
 * nothing until GenerateBoard places a new one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fakes.h"
#include "support/picture_helpers.h"
#include "world/board.h"

namespace robotsim {
namespace {

using testing::CellIsAll;
using testing::CountInCell;
using testing::kBlack;
using testing::kGreen;
using testing::kRed;
using testing::PixelsOf;
using testing::ScriptedRandom;

// A 15 x 9 board with the frame alone and the robot where the test puts it.
class RobotTest : public ::testing::Test {
  protected:
    // The draws must be pushed before GenerateBoard, which takes them as column, row and heading.
    // Its last argument is the number of walls, none here. Taking the dirty rectangle discards the
    // one left by drawing the new board, so a test sees only what its own operations repaint.
    void PlaceAt(int col, int row, int heading, int cols = 15, int rows = 9) {
        random.Push({col, row, heading});
        board.GenerateBoard(cols, rows, 0);
        board.Picture().TakeDirtyRect();
    }
    // Adds one wall with the given draws (X, Y, D) to a board with the robot placed.
    void PlaceWithWall(int col, int row, int heading, int x, int y, int d) {
        // The wall's three draws follow the robot's three, and asking for one wall makes
        // GenerateBoard use them.
        random.Push({col, row, heading, x, y, d});
        board.GenerateBoard(15, 9, 1);
    }
    const RobotState& robot() const { return board.Robot(); }

    // Declared before board, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    ScriptedRandom random;
    Board board{random};
};

TEST_F(RobotTest, TurnLeftGoesCounterClockwiseAndWrapsBelowNorth) {
    PlaceAt(2, 2, 0);
    board.TurnLeft();
    // Headings run clockwise from 0 for North to 3 for West, so a left turn from 0 wraps to 3
    // instead of reaching -1, the value that marks a crashed robot.
    EXPECT_EQ(robot().Heading, 3);
    board.TurnLeft();
    EXPECT_EQ(robot().Heading, 2);
    // Cells lie 25 pixels apart, so cell (2, 2) starts at pixel (50, 50), and the offsets pick a
    // point near its bottom edge.
    EXPECT_EQ(board.Picture().Pixel(50 + 12, 50 + 23), kBlue);  // drawn facing South
    EXPECT_EQ(board.Picture().Pixel(50 + 1, 50 + 12), kWhite);  // the West line is gone
}

TEST_F(RobotTest, TurnRightIsThreeLeftTurns) {
    PlaceAt(2, 2, 3);
    board.TurnRight();
    EXPECT_EQ(robot().Heading, 0);
    for (int i = 0; i < 4; ++i)
        board.TurnRight();
    EXPECT_EQ(robot().Heading, 0);
    // A robot drawn once has 12 blue pixels in its cell; more would mean an earlier heading was
    // not painted over.
    EXPECT_EQ(CountInCell(board.Picture(), 2, 2, kBlue), 12);
}

TEST_F(RobotTest, GoForwardMovesOneCellAndRepaintsBothCells) {
    PlaceAt(4, 2, 1);
    EXPECT_EQ(board.GoForward(), MoveResult::Moved);
    EXPECT_EQ(robot().Col, 5);
    EXPECT_EQ(robot().Row, 2);
    EXPECT_EQ(robot().Heading, 1);
    // A cell's inside is 24 by 24 pixels, so this says no trace of the robot is left.
    EXPECT_EQ(CountInCell(board.Picture(), 4, 2, kWhite), 24 * 24);
    EXPECT_GT(CountInCell(board.Picture(), 5, 2, kRed), 300);
    // Only the two cells were repainted.
    EXPECT_EQ(board.Picture().TakeDirtyRect(), (PixelRect{101, 51, 150, 75}));
}

TEST_F(RobotTest, GoForwardTakesTheStepOfEachHeading) {
    struct Step {
        int heading, col, row;
    };
    for (const Step s : {Step{0, 4, 3}, Step{1, 5, 4}, Step{2, 4, 5}, Step{3, 3, 4}}) {
        // A new board for each heading, so every step starts from (4, 4) and not from where the
        // last one ended.
        PlaceAt(4, 4, s.heading);
        board.GoForward();
        EXPECT_EQ(robot().Col, s.col) << "heading " << s.heading;
        EXPECT_EQ(robot().Row, s.row) << "heading " << s.heading;
    }
}

TEST_F(RobotTest, LeavingACleanedCellShowsItsCleanColour) {
    PlaceAt(4, 2, 1);
    board.CleanCell();
    board.GoForward();
    EXPECT_EQ(CountInCell(board.Picture(), 4, 2, kGreen), 24 * 24);
    // The clean mark belongs to the cell left behind and does not travel with the robot.
    EXPECT_EQ(CountInCell(board.Picture(), 5, 2, kGreen), 0);
    EXPECT_FALSE(board.IsCellClean());
}

TEST_F(RobotTest, CrashIntoTheFrameEntersGameOverAndKeepsThePicture) {
    PlaceAt(6, 0, 0);
    const auto before = PixelsOf(board.Picture());
    EXPECT_EQ(board.GoForward(), MoveResult::Crashed);
    // All three fields become -1, so none of them may be used as a map index or a direction after
    // a crash.
    EXPECT_EQ(robot().Col, -1);
    EXPECT_EQ(robot().Row, -1);
    EXPECT_EQ(robot().Heading, -1);
    EXPECT_TRUE(board.GameOver());
    // The robot stays visible where it crashed, although its state no longer says where that was.
    EXPECT_EQ(PixelsOf(board.Picture()), before);
}

TEST_F(RobotTest, CrashIntoAWallEntersGameOver) {
    PlaceWithWall(3, 2, 1, 3, 2, 0);  // wall on the East side of (3, 2)
    EXPECT_EQ(board.GoForward(), MoveResult::Crashed);
    EXPECT_TRUE(board.GameOver());
}

TEST_F(RobotTest, CleanCellMarksOnceAndShowsTheRobotOnCleanColour) {
    PlaceAt(4, 2, 1);
    board.CleanCell();
    const auto once = PixelsOf(board.Picture());
    EXPECT_TRUE(board.IsCellClean());
    board.CleanCell();
    EXPECT_EQ(PixelsOf(board.Picture()), once);
    // The cell's first inner pixel lies outside the robot's body and shows the clean colour; the
    // next one checked lies on the body.
    EXPECT_EQ(board.Picture().Pixel(101, 51), kGreen);
    EXPECT_EQ(board.Picture().Pixel(100 + 8, 50 + 12), kRed);
}

TEST_F(RobotTest, AllCellsCleanOnceEveryCellIsMarked) {
    // On a 2 x 2 board, starting East and turning right at each corner visits all four cells, so
    // only the fourth visit may answer true.
    PlaceAt(0, 0, 1, 2, 2);
    const auto visit = [&] {
        board.CleanCell();
        return board.AllCellsClean();
    };
    EXPECT_FALSE(visit());
    board.GoForward();  // (1, 0)
    EXPECT_FALSE(visit());
    board.TurnRight();
    board.GoForward();  // (1, 1)
    EXPECT_FALSE(visit());
    board.TurnRight();
    board.GoForward();  // (0, 1)
    EXPECT_TRUE(visit());
}

TEST_F(RobotTest, ClearCleanMapUnmarksAndRepaintsEveryCellAndKeepsTheRobot) {
    PlaceAt(1, 1, 2);
    // Marks two cells, the one the robot leaves and the one it stands on, so that both kinds have
    // to be cleared.
    board.CleanCell();
    board.GoForward();
    board.CleanCell();
    board.ClearCleanMap();
    EXPECT_EQ(robot().Col, 1);
    EXPECT_EQ(robot().Row, 2);
    EXPECT_EQ(robot().Heading, 2);
    EXPECT_FALSE(board.IsCellClean());
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r) {
            ASSERT_EQ(robot().CleanMap.At(c, r), 0);
            // The robot's own cell cannot be all white, as the robot is drawn again on it; its 12
            // blue pixels are checked below.
            if (c != 1 || r != 2) {
                ASSERT_TRUE(CellIsAll(board.Picture(), c, r, kWhite));
            }
        }
    }
    EXPECT_EQ(CountInCell(board.Picture(), 1, 2, kBlue), 12);
}

TEST_F(RobotTest, CoinFlipIsOneDrawModuloTwo) {
    PlaceAt(0, 0, 0);
    random.Push({7, 10, 32767});
    // Placing the robot has already used draws, so the count is compared with this one and not
    // with zero.
    const int before = random.DrawCount();
    EXPECT_EQ(board.CoinFlip(), 1);
    EXPECT_EQ(board.CoinFlip(), 0);
    EXPECT_EQ(board.CoinFlip(), 1);
    EXPECT_EQ(random.DrawCount(), before + 3);
}

// After a crash nothing touches the maps at -1, nothing is drawn and nothing is shown again;
// the queries about the robot's cell answer false.
TEST_F(RobotTest, EveryOperationIsSafeInGameOver) {
    PlaceAt(0, 4, 3);
    // Marked before the crash, so that a later check can show the mark survives and that
    // IsCellClean answers false for want of a robot, not of a mark.
    board.CleanCell();
    board.GoForward();
    ASSERT_TRUE(board.GameOver());
    const auto crashed = PixelsOf(board.Picture());
    // Drops what cleaning and crashing may have left to repaint; the rectangle must still be empty
    // after all four operations.
    board.Picture().TakeDirtyRect();

    const std::vector<std::pair<std::string, std::function<void()>>> operations{
        {"TurnLeft", [&] { board.TurnLeft(); }},
        {"TurnRight", [&] { board.TurnRight(); }},
        {"GoForward", [&] { board.GoForward(); }},
        {"CleanCell", [&] { board.CleanCell(); }},
    };
    for (const auto& [name, operation] : operations) {
        operation();
        EXPECT_EQ(PixelsOf(board.Picture()), crashed) << name;
        EXPECT_TRUE(board.GameOver()) << name;
    }
    EXPECT_TRUE(board.Picture().TakeDirtyRect().Empty());
    EXPECT_FALSE(board.CanMove());
    EXPECT_FALSE(board.IsCellClean());
    EXPECT_FALSE(board.AllCellsClean());
    // Only the step that hits the wall reports Crashed; further ones report NoRobot.
    EXPECT_EQ(board.GoForward(), MoveResult::NoRobot);
    EXPECT_EQ(robot().CleanMap.At(0, 4), 1);

    board.ClearCleanMap();  // unmarks and repaints, and no robot is drawn
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r) {
            ASSERT_TRUE(CellIsAll(board.Picture(), c, r, kWhite));
            ASSERT_EQ(robot().CleanMap.At(c, r), 0);
        }
    }

    random.Push({3, 3, 1});
    board.GenerateBoard(15, 9, 0);  // only a new board places a robot again
    EXPECT_FALSE(board.GameOver());
    EXPECT_TRUE(board.CanMove());
}

TEST_F(RobotTest, OperationsAfterReleaseOrBeforeAnyBoardDoNothing) {
    ScriptedRandom none;
    // A Board on which GenerateBoard was never called, so it has no maps and no robot.
    Board empty(none);
    empty.TurnLeft();
    empty.GoForward();
    empty.CleanCell();
    empty.ClearCleanMap();
    EXPECT_FALSE(empty.CanMove());

    PlaceAt(2, 2, 1);
    // The robot was placed and able to move, so the false answers below come from releasing the
    // maps and not from a crash.
    board.ReleaseMaps();
    board.TurnRight();
    board.GoForward();
    board.CleanCell();
    board.ClearCleanMap();
    EXPECT_FALSE(board.CanMove());
    EXPECT_FALSE(board.IsCellClean());
}

}  // namespace
}  // namespace robotsim
