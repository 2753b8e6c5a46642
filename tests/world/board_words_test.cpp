#include "world/board_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/random_source.h"
#include "runtime/translation.h"
#include "world/board_click.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

// Three by two cells, a wall between the top row's last two cells, the robot in the top
// middle facing east with its own cell cleaned.
const char* const kRoom =
    "robotsim board 1\n"
    "size 3 2\n"
    "robot 1 0 east\n"
    "+---+---+---+\n"
    "|     * |   |\n"
    "+   +   +   +\n"
    "|           |\n"
    "+---+---+---+\n";

class BoardWordsTest : public ::testing::Test {
  protected:
    BoardWordsTest() : board(random) { board.SetBoard(ReadBoardText(kRoom)); }

    SplitMixRandom random{1};
    Board board;
};

TEST_F(BoardWordsTest, ACellIsItsPlaceWallsRobotAndMark) {
    EXPECT_EQ(CellText(board, Cell{1, 0}),
              "column 1, row 0; walls north and east; the robot, facing east; cleaned");
    EXPECT_EQ(CellText(board, Cell{0, 1}), "column 0, row 1; walls south and west; not cleaned");
    EXPECT_EQ(CellText(board, Cell{1, 1}), "column 1, row 1; a wall south; not cleaned");
    EXPECT_EQ(CellText(board, Cell{3, 0}), "");
    EXPECT_EQ(CellText(board, Cell{-1, 0}), "");
}

// French puts an article before "nord" but an elided one before "est": a text that writes
// "vers le %1" reads "vers le est", so the facing stands without an article.
TEST(BoardWordsLanguageTest, AFacingReadsRightInFrenchForEveryHeading) {
    UseLanguage("fr");
    std::vector<std::string> facings;
    for (const Heading heading : Heading::All()) {
        facings.push_back(FacingText(heading));
    }
    UseLanguage("en");
    EXPECT_EQ(facings, (std::vector<std::string>{"orienté nord", "orienté est", "orienté sud",
                                                 "orienté ouest"}));
}

// A crash takes the robot off the board, but the picture keeps it where it hit the wall: the
// words must say so too, until a robot stands on the board again.
TEST_F(BoardWordsTest, ACrashIsToldWhereItHappened) {
    EXPECT_EQ(RobotStateText(board),
              "the robot is in column 1, row 0, facing east; 1 cell cleaned");
    ASSERT_EQ(board.GoForward(), MoveResult::Crashed);
    EXPECT_EQ(RobotStateText(board),
              "the robot crashed in column 1, row 0, facing east; 1 cell cleaned");
    EXPECT_EQ(
        CellText(board, Cell{1, 0}),
        "column 1, row 0; walls north and east; the robot crashed here, facing east; cleaned");
    board.PlaceRobotAt(Cell{0, 0});
    EXPECT_FALSE(board.Crash());
    EXPECT_EQ(RobotStateText(board),
              "the robot is in column 0, row 0, facing north; 1 cell cleaned");

    ASSERT_EQ(board.GoForward(), MoveResult::Crashed);
    BoardDescription none = ReadBoardText(kRoom);
    none.Robot.reset();
    board.SetBoard(none);  // a board without a robot has no crash of its own
    EXPECT_EQ(RobotStateText(board), "no robot on the board; 1 cell cleaned");
}

TEST_F(BoardWordsTest, EditsByKeysSayWhatChanged) {
    const Cell cell{1, 1};
    const bool added = EditWall(board, cell, Heading::East()).has_value();
    EXPECT_EQ(WallEditText(board, cell, Heading::East(), added),
              "wall east of column 1, row 1 added");
    const bool gone = EditWall(board, cell, Heading::East()).has_value();
    EXPECT_EQ(WallEditText(board, cell, Heading::East(), gone),
              "wall east of column 1, row 1 taken away");
    const bool frame = EditWall(board, cell, Heading::South()).has_value();
    EXPECT_EQ(WallEditText(board, cell, Heading::South(), frame),
              "the frame stays south of column 1, row 1");

    ASSERT_TRUE(EditCell(board, cell));
    EXPECT_EQ(CellEditText(board, cell), "robot in column 1, row 1, facing east");
    ASSERT_TRUE(EditCell(board, cell));
    EXPECT_EQ(CellEditText(board, cell), "robot in column 1, row 1, facing south");
}

}  // namespace
}  // namespace robotsim
