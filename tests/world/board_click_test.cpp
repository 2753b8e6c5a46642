/*
 * Edits a board by cell and side or by a pixel position, and checks both the board's state and the
 * returned name of the edit. An edit that changes nothing returns std::nullopt.
 */
#include "world/board_click.h"

#include <gtest/gtest.h>

#include "runtime/random_source.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

class BoardClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        board.SetBoard(
            ReadBoardText("robotsim board 1\nsize 3 2\nrobot 0 0 north\n"
                          "+---+---+---+\n|           |\n+   +   +   +\n"
                          "|           |\n+---+---+---+\n"));
    }
    // Members are built in the order they are declared, so the random source has to come before
    // the board made from it.
    SplitMixRandom random{1};
    Board board{random};
};

TEST_F(BoardClickTest, AWallBetweenTwoCellsComesAndGoesButTheFrameStays) {
    EXPECT_EQ(EditWall(board, Cell{0, 0}, Heading::East()), "Wall");
    EXPECT_TRUE(HasWall(board.Borders(), Cell{1, 0}, Heading::West()));
    // The same wall is taken away from its other side: east of (0, 0) is west of (1, 0).
    EXPECT_EQ(EditWall(board, Cell{1, 0}, Heading::West()), "Wall");
    EXPECT_FALSE(HasWall(board.Borders(), Cell{0, 0}, Heading::East()));
    const BoardDescription before = board.Describe();
    EXPECT_EQ(EditWall(board, Cell{0, 0}, Heading::North()), std::nullopt);
    EXPECT_EQ(EditWall(board, Cell{5, 0}, Heading::West()), std::nullopt);
    EXPECT_EQ(board.Describe(), before);
}

TEST_F(BoardClickTest, ACellTakesTheRobotAndTheRobotsCellTurnsIt) {
    EXPECT_EQ(EditCell(board, Cell{2, 1}), "Place the robot");
    EXPECT_EQ(board.RobotCell(), (Cell{2, 1}));
    EXPECT_EQ(EditCell(board, Cell{2, 1}), "Turn the robot");
    EXPECT_EQ(board.RobotHeading(), Heading::East());
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(EditCell(board, Cell{3, 1}), std::nullopt);
    EXPECT_EQ(ClickBoard(board, -10, -10), std::nullopt);
}

}  // namespace
}  // namespace robotsim
