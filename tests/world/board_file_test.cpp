/*
 * Checks the text form of a board in both directions: ReadBoardText turns text into a
 * BoardDescription or throws BoardFileError with a position, and WriteBoardText turns a
 * description back into text. SetBoard makes a live board of a description and Describe gives one
 * back, so round trips can compare descriptions and pictures. The small board kSmall is the common
 * start: many refusal cases alter one of its lines or cut it short, and the editing tests load it
 * before they begin.
 */
#include "world/board_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/random_source.h"
#include "support/picture_helpers.h"
#include "world/board.h"

namespace robotsim {
namespace {

// Three columns, two rows: a wall right of (0, 0), a wall under (1, 0), the robot in (0, 1)
// facing East, and (2, 0) cleaned.
const std::string kSmall =
    "robotsim board 1\n"
    "size 3 2\n"
    "robot 0 1 east\n"
    "+---+---+---+\n"
    "|   |     * |\n"
    "+   +---+   +\n"
    "|           |\n"
    "+---+---+---+\n";

TEST(BoardFileTest, ReadsTheSizeTheWallsTheRobotAndTheMarks) {
    const BoardDescription board = ReadBoardText(kSmall);
    EXPECT_EQ(board.Cols, 3);
    EXPECT_EQ(board.Rows, 2);
    // The text draws this wall once, but it is recorded on both cells it parts: as SideEast of (0,
    // 0) here and as SideWest of (1, 0) on the next line.
    EXPECT_EQ(board.Borders.At(0, 0), SideNorth | SideWest | SideEast);
    EXPECT_EQ(board.Borders.At(1, 0), SideNorth | SideWest | SideSouth);
    EXPECT_EQ(board.Borders.At(2, 0), SideNorth | SideEast);
    EXPECT_EQ(board.Borders.At(0, 1), SideWest | SideSouth);
    EXPECT_EQ(board.Borders.At(1, 1), SideNorth | SideSouth);
    EXPECT_EQ(board.Robot, (Cell{0, 1}));
    EXPECT_EQ(board.RobotHeading, Heading::East());
    EXPECT_EQ(board.Marks.At(2, 0), 1);
    EXPECT_EQ(board.Marks.At(0, 0), 0);
    EXPECT_EQ(WriteBoardText(board).substr(0, 16), "robotsim board 1");
    EXPECT_EQ(ReadBoardText(WriteBoardText(board)), board);
}

TEST(BoardFileTest, AcceptsWhatEditorsDoToText) {
    std::string windows;
    for (const char c : kSmall) {
        if (c == '\n')
            windows += "  \r\n";  // CR LF, with blanks an editor left at the ends
        else
            windows += c;
    }
    std::string mac = kSmall;
    // A lone CR ends each line here, with no LF left in the text.
    std::replace(mac.begin(), mac.end(), '\n', '\r');
    // The first two lines of kSmall take 17 + 9 = 26 characters, so substr(26) starts at the robot
    // line. The comments and the blank line stand between the header lines and after the drawing,
    // not inside it.
    const std::string commented = "robotsim board 1\n# a small room\n\nsize 3 2\n# here it is\n" +
                                  kSmall.substr(26) + "\n# the end\n";
    // Besides the three texts built above, kSmall is read with a UTF-8 byte order mark in front
    // and with the line end of its last line missing.
    for (const std::string& text :
         {windows, mac, "\xEF\xBB\xBF" + kSmall, commented, kSmall.substr(0, kSmall.size() - 1)}) {
        EXPECT_EQ(ReadBoardText(text), ReadBoardText(kSmall)) << text;
    }
    // With 'robot none' the description holds no robot cell at all, rather than some default one.
    EXPECT_FALSE(ReadBoardText("robotsim board 1\nsize 2 2\nrobot none\n+---+---+\n|   |   |\n"
                               "+---+---+\n|   |   |\n+---+---+\n")
                     .Robot.has_value());
}

struct Bad {
    std::string text;
    std::string message;
};

// kSmall with one line replaced (1 for the first).
std::string WithLine(int number, const std::string& line) {
    std::vector<std::string> lines;
    std::string current;
    for (const char c : kSmall) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The number has to lie in 1 to 8, the lines of kSmall, because the index is not checked.
    lines[static_cast<std::size_t>(number - 1)] = line;
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

TEST(BoardFileTest, RefusesWhatIsNoBoardWithOneMessageNamingTheLineAndColumn) {
    const Bad cases[] = {
        {"", "Line 1, column 1: not a board file: the first line must be 'robotsim board 1'"},
        {"00Go\n01Turn\n",
         "Line 1, column 1: not a board file: the first line must be 'robotsim board 1'"},
        {WithLine(1, "robotsim board 2"),
         "Line 1, column 1: this board file is of version 2, and this program reads version 1"},
        {WithLine(2, "size 31 9"), "Line 2, column 6: a board has 2 to 30 columns, not 31"},
        {WithLine(2, "size 3 1"), "Line 2, column 8: a board has 2 to 30 rows, not 1"},
        {WithLine(2, "size three 2"),
         "Line 2, column 1: the size is written 'size COLUMNS ROWS', as in 'size 15 9'"},
        {WithLine(3, "robot 3 1 east"),
         "Line 3, column 7: the robot's column 3 is outside the board; use 0 to 2"},
        {WithLine(3, "robot 0 -1 east"),
         "Line 3, column 9: the robot's row -1 is outside the board; use 0 to 1"},
        {WithLine(3, "robot 0 1 up"),
         "Line 3, column 11: 'up' is not a heading; use north, east, south or west"},
        {WithLine(3, "robot 0 1"),
         "Line 3, column 1: the robot is written 'robot COLUMN ROW HEADING', as in 'robot 3 4 "
         "east', or "
         "'robot none'"},
        {WithLine(4, "+---+   +---+"),
         "Line 4, column 6: the frame must be closed: '---' expected"},
        {WithLine(5, "    |     * |"), "Line 5, column 1: the frame must be closed: '|' expected"},
        {WithLine(6, "+   +-x-+   +"),
         "Line 6, column 6: a wall is written '---' and no wall '   ', not '-x-'"},
        {WithLine(6, "+   ----+   +"), "Line 6, column 5: '+' expected at a corner of the grid"},
        {WithLine(5, "|   !     * |"),
         "Line 5, column 5: a wall is written '|' and no wall ' ', not '!'"},
        {WithLine(5, "|   |     # |"),
         "Line 5, column 10: a cell is written '   ', or ' * ' when it is cleaned, not ' # '"},
        {WithLine(5, "|   |     * |   |"), "Line 5, column 14: stray characters after the drawing"},
        {WithLine(7, "|         |"),
         "Line 7, column 12: the line ends too soon: a board of 3 columns is drawn 13 characters "
         "wide"},
        {WithLine(5, "|   |   \xC3\xA9 * |"), "Line 5, column 9: a stray character"},
        {kSmall.substr(0, 74),
         "Line 6, column 6: the line ends too soon: a board of 3 columns is drawn 13 characters "
         "wide"},
        {kSmall.substr(0, 69),
         "Line 6, column 1: the drawing ends too soon: a board of 2 rows is drawn in 5 lines, and "
         "2 were "
         "found"},
        {"robotsim board 1\nsize 3 2\n",
         "Line 3, column 1: the file ends before the robot's place"},
        {kSmall + "robot 1 1 west\n", "Line 9, column 1: stray text after the drawing"},
        {kSmall + std::string(70 * 1024, '#'),
         "Line 9, column 1: the file goes on past 64 KiB, more than any board needs"},
    };
    for (const Bad& bad : cases) {
        try {
            ReadBoardText(bad.text);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted:\n" << bad.text;
        } catch (const BoardFileError& e) {
            EXPECT_EQ(e.what(), bad.message) << bad.text;
        }
    }
}

// Generation, then a file of the board, then the board made from the file: the same maps,
// robot and marks, and the same picture, byte for byte.
TEST(BoardFileTest, GeneratedBoardsOfEverySizeComeBackIdentical) {
    SplitMixRandom pick(2026);
    int boards = 0;
    for (std::int32_t cols = 2; cols <= 30; ++cols) {
        // The step is 1, 2 or 3 for cols % 3 of 0, 1 or 2. That gives 10 * 29 + 9 * 15 + 10 * 10 =
        // 525 sizes, and with four boards each 2100 boards in all.
        for (std::int32_t rows = 2; rows <= 30; rows += (cols % 3) + 1) {
            for (int k = 0; k < 4; ++k) {
                SplitMixRandom random(
                    static_cast<std::uint32_t>(pick.Draw() * 32768 + pick.Draw()));
                Board generated(random);
                generated.GenerateBoard(cols, rows, 1 + pick.Draw() % 30);
                if (k % 2 == 1) {
                    generated.CleanCell();  // a mark, and the robot drawn on it
                    generated.GoForward();
                }
                const BoardDescription description = generated.Describe();
                const BoardDescription read = ReadBoardText(WriteBoardText(description));
                ASSERT_EQ(read, description) << cols << " x " << rows;

                SplitMixRandom unused(0);
                Board opened(unused);
                opened.SetBoard(read);
                ASSERT_EQ(opened.Describe(), description);
                if (k % 2 == 0) {
                    // Right after generation its picture is one a file can give.
                    const Canvas& a = opened.Picture();
                    const Canvas& b = generated.Picture();
                    ASSERT_EQ(a.Width(), b.Width());
                    ASSERT_EQ(a.Height(), b.Height());
                    ASSERT_TRUE(a.Words() == b.Words()) << cols << " x " << rows << " board " << k;
                }
                ++boards;
            }
        }
    }
    // Guards against loop bounds that would leave the comparisons above with little or nothing to
    // run on.
    EXPECT_GT(boards, 1000);
}

// Starts each test from kSmall, with the robot in (0, 1) facing east. The random source is
// declared first because the board is built from it.
class BoardEditingTest : public ::testing::Test {
  protected:
    void SetUp() override { board.SetBoard(ReadBoardText(kSmall)); }
    SplitMixRandom random{1};
    Board board{random};
};

TEST_F(BoardEditingTest, AWallAddedAndRemovedLeavesThePictureAsItWas) {
    const auto before = testing::PixelsOf(board.Picture());
    board.ToggleWall(Cell{1, 1}, Heading::East());
    EXPECT_EQ(board.Borders().At(1, 1) & SideEast, SideEast);
    EXPECT_EQ(board.Borders().At(2, 1) & SideWest, SideWest);
    EXPECT_NE(testing::PixelsOf(board.Picture()), before);
    // The picture is the one a file of the edited board gives.
    SplitMixRandom unused(0);
    Board opened(unused);
    opened.SetBoard(ReadBoardText(WriteBoardText(board.Describe())));
    EXPECT_EQ(testing::PixelsOf(opened.Picture()), testing::PixelsOf(board.Picture()));
    // West of (2, 1) is the wall added above as east of (1, 1), so this second toggle takes it
    // away from the other side.
    board.ToggleWall(Cell{2, 1}, Heading::West());
    EXPECT_EQ(testing::PixelsOf(board.Picture()), before);
    // The frame stays.
    board.ToggleWall(Cell{0, 0}, Heading::North());
    EXPECT_EQ(board.Borders().At(0, 0) & SideNorth, SideNorth);
}

TEST_F(BoardEditingTest, TheRobotIsPlacedKeepingItsHeadingAndTurned) {
    board.PlaceRobotAt(Cell{2, 0});
    EXPECT_EQ(board.RobotCell(), (Cell{2, 0}));
    EXPECT_EQ(board.RobotHeading(), Heading::East());
    // (2, 0) carries the mark in kSmall, so the robot's new cell reads as clean.
    EXPECT_TRUE(board.IsCellClean());  // the marks stay
    board.TurnRobotRight();
    EXPECT_EQ(board.RobotHeading(), Heading::South());
    // Cells are 25 pixels wide, so x = 62 is the middle of column 2, and y = 23 lies near the
    // bottom of row 0.
    EXPECT_EQ(board.Picture().Pixel(2 * 25 + 12, 23), kBlue);  // the line points down
    // After a crash, placing the robot ends the game over.
    board.TurnRobotRight();
    board.TurnRobotRight();
    board.TurnRobotRight();
    EXPECT_EQ(board.GoForward(), MoveResult::Crashed);
    board.PlaceRobotAt(Cell{1, 1});
    EXPECT_FALSE(board.GameOver());
    EXPECT_EQ(board.RobotHeading(), Heading::North());
}

TEST_F(BoardEditingTest, ADescriptionThatIsNoBoardIsRefusedAndTheBoardKept) {
    BoardDescription broken = board.Describe();
    // (2, 1) does not get the matching SideWest, which breaks the rule that both cells record a
    // wall.
    broken.Borders.At(1, 1) |= SideEast;  // on one side only
    EXPECT_THROW(board.SetBoard(broken), BoardError);
    // A fresh description, so that the missing frame side is the only thing wrong with it.
    BoardDescription gap = board.Describe();
    gap.Borders.At(0, 0) &= ~SideNorth;
    EXPECT_THROW(board.SetBoard(gap), BoardError);
    // This holds only if neither refused description left a part of itself in the board.
    EXPECT_EQ(board.Describe(), ReadBoardText(kSmall));
}

}  // namespace
}  // namespace robotsim
