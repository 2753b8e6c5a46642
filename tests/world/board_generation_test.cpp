/*
 * Pins down how GenerateBoard turns random draws into a board: three draws place the robot
 * (column, row, heading), then three per border choose an inner corner and a direction for one
 * wall segment. ScriptedRandom feeds chosen draws where an exact outcome is checked, and
 * SplitMixRandom feeds seeded ones where general rules are checked, such as a closed frame and
 * walls recorded on both sides. A refused size has to leave the settings, the robot and the
 * picture as they were.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "runtime/errors.h"
#include "support/fakes.h"
#include "support/picture_helpers.h"
#include "world/board.h"

namespace robotsim {
namespace {

using testing::kBlack;
using testing::PixelsOf;
using testing::ScriptedRandom;

// The frame and the rule that a wall is recorded on both cells it separates.
void ExpectConsistentBorderMap(const Board& board) {
    // The ASSERT macros return from this function only, so a caller goes on after a failure here.
    const BorderMap& map = board.Borders();
    const int cols = board.Settings().Cols;
    const int rows = board.Settings().Rows;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int v = map.At(c, r);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 15);
            // This and the next three checks read as implications: either the cell is not on that
            // edge, or its outer side is set.
            ASSERT_TRUE(c != 0 || (v & SideWest));
            ASSERT_TRUE(c != cols - 1 || (v & SideEast));
            ASSERT_TRUE(r != 0 || (v & SideNorth));
            ASSERT_TRUE(r != rows - 1 || (v & SideSouth));
            // The test for the last column comes first, so At is not asked for a column past the
            // map. Looking east and south from each cell is enough to reach each pair of
            // neighbours once.
            ASSERT_TRUE(c + 1 == cols ||
                        ((v & SideEast) != 0) == ((map.At(c + 1, r) & SideWest) != 0));
            ASSERT_TRUE(r + 1 == rows ||
                        ((v & SideSouth) != 0) == ((map.At(c, r + 1) & SideNorth) != 0));
        }
    }
}

TEST(BoardSettingsTest, StartWithTheDefaultsAndTwentyFourBorders) {
    // The count is rows plus columns, 9 + 15 = 24. Rows come first here, whereas GenerateBoard
    // takes columns first.
    EXPECT_EQ(InitialBorderCount(9, 15), 24);
    EXPECT_EQ(InitialBorderCount(2, 2), 4);
    EXPECT_EQ(InitialBorderCount(30, 30), 60);
    ScriptedRandom random;
    const Board board(random);
    const BoardSettings& s = board.Settings();
    EXPECT_EQ(s.Rows, 9);
    EXPECT_EQ(s.Cols, 15);
    EXPECT_EQ(s.CellSize, 25);
    EXPECT_EQ(s.ThinPenWidth, 1);
    EXPECT_EQ(s.ThickPenWidth, 5);
    EXPECT_EQ(s.RobotColor, 255);
    EXPECT_EQ(s.LineColor, 0);
    EXPECT_EQ(s.CleanColor, 32768);
    EXPECT_EQ(s.BorderCount, 24);
    EXPECT_FALSE(board.Exists());
    EXPECT_EQ(random.DrawCount(), 0);
    EXPECT_EQ(InitialBorderCount(kDefaultRows, kDefaultCols), kDefaultBorderCount);
    // Drawing receives the same values, the colours in the canvas's type.
    const BoardStyle style = board.Style();
    EXPECT_EQ(style.CellSize, 25);
    EXPECT_EQ(style.ThickPenWidth, 5);
    EXPECT_EQ(style.RobotColor, Color(0x0000FF));
    EXPECT_EQ(style.CleanColor, Color(0x008000));
}

TEST(GenerateBoardTest, PlacesTheRobotFirstThenDrawsThreeTimesPerBorder) {
    ScriptedRandom random{7, 5, 2};
    Board board(random);
    board.GenerateBoard(15, 9, 24);
    EXPECT_EQ(random.DrawCount(), 3 + 3 * 24);
    EXPECT_EQ(board.Robot().Col, 7);
    EXPECT_EQ(board.Robot().Row, 5);
    EXPECT_EQ(board.Robot().Heading, 2);
    // Each side of the picture is cells * 25 + 1 pixels: 15 * 25 + 1 = 376 wide and 9 * 25 + 1 =
    // 226 high.
    EXPECT_EQ(board.Picture().Width(), 376);
    EXPECT_EQ(board.Picture().Height(), 226);
    EXPECT_FALSE(board.IsCellClean());
    EXPECT_FALSE(board.AllCellsClean());
}

TEST(GenerateBoardTest, PlacementTakesRemaindersOfTheDraws) {
    // 49 % 15 = 4, 908 % 9 = 8 and 31 % 4 = 3, so draws beyond the range wrap into it.
    ScriptedRandom random{15 * 3 + 4, 9 * 100 + 8, 4 * 7 + 3};
    Board board(random);
    board.GenerateBoard(15, 9, 0);
    EXPECT_EQ(board.Robot().Col, 4);
    EXPECT_EQ(board.Robot().Row, 8);
    EXPECT_EQ(board.Robot().Heading, 3);
}

// One value of the direction draw with its expected result: the two cells the segment parts, each
// as column and row, and the side bit each of them gains.
struct Segment {
    int d;
    int cellA[2];
    int sideA;
    int cellB[2];
    int sideB;
    int pixel[2];  // a pixel of the drawn band that is no grid line
};

std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "D = " << s.d;
}

class BorderSegmentTest : public ::testing::TestWithParam<Segment> {};

// X = 3 and Y = 2 start every segment at the interior corner (4, 3), pixel (100, 75).
TEST_P(BorderSegmentTest, RecordsTheWallOnBothCellsAndDrawsIt) {
    const Segment seg = GetParam();
    // The first three draws put the robot in (0, 0). There are 14 inner corner columns and 8 inner
    // corner rows, so 73 % 14 = 3 and 10 % 8 = 2; adding 1 to each gives the corner (4, 3).
    ScriptedRandom random{0, 0, 0, 14 * 5 + 3, 8 + 2, seg.d};
    Board board(random);
    board.GenerateBoard(15, 9, 1);
    BorderMap frameOnly;
    frameOnly.Allocate(15, 9);
    InitFrame(frameOnly);
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r) {
            int expected = frameOnly.At(c, r);
            if (c == seg.cellA[0] && r == seg.cellA[1])
                expected |= seg.sideA;
            if (c == seg.cellB[0] && r == seg.cellB[1])
                expected |= seg.sideB;
            EXPECT_EQ(board.Borders().At(c, r), expected) << "cell (" << c << ", " << r << ")";
        }
    }
    EXPECT_EQ(board.Picture().Pixel(seg.pixel[0], seg.pixel[1]), kBlack);
}

// From the corner, D leads up for 0, right for 1, down for 2 and left for 3. The pixels sit two
// off the segment's line, as x = 102 beside x = 100, where the 5 pixel pen reaches but a 1 pixel
// grid line does not.
INSTANTIATE_TEST_SUITE_P(
    Directions, BorderSegmentTest,
    ::testing::Values(Segment{0, {3, 2}, SideEast, {4, 2}, SideWest, {102, 62}},
                      Segment{1, {4, 2}, SideSouth, {4, 3}, SideNorth, {112, 77}},
                      Segment{2, {3, 3}, SideEast, {4, 3}, SideWest, {98, 87}},
                      Segment{3, {3, 2}, SideSouth, {3, 3}, SideNorth, {87, 73}}));

TEST(GenerateBoardTest, AWallBlocksFromBothSides) {
    // Wall between (3, 2) and (4, 2); the robot stands at (3, 2) facing East.
    ScriptedRandom random{3, 2, 1, 3, 2, 0};
    Board board(random);
    board.GenerateBoard(15, 9, 1);
    EXPECT_FALSE(board.CanMove());
    // The same wall seen from (4, 2) facing West.
    random.Push({4, 2, 3, 3, 2, 0});
    // The pushed draws come after the six already used: the robot in (4, 2) with heading 3, then
    // the same segment as before.
    board.GenerateBoard(15, 9, 1);
    EXPECT_FALSE(board.CanMove());
    // Without the wall the way is open.
    random.Push({4, 2, 3});
    board.GenerateBoard(15, 9, 0);
    EXPECT_TRUE(board.CanMove());
}

TEST(GenerateBoardTest, TwoByTwoBoardHasAtMostItsFourCentreWalls) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SplitMixRandom random(seed);
        Board board(random);
        // Only four walls are possible here, so 30 borders must repeat segments.
        board.GenerateBoard(2, 2, 30);
        ExpectConsistentBorderMap(board);
        // Only walls through the centre corner (1, 1) exist: every cell keeps its frame bits
        // and at most the two sides that face the centre.
        EXPECT_EQ(board.Borders().At(0, 0) & ~(SideEast | SideSouth), SideNorth | SideWest);
        EXPECT_EQ(board.Borders().At(1, 1) & ~(SideWest | SideNorth), SideSouth | SideEast);
    }
    // With four suitable draws all four walls stand.
    ScriptedRandom random{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3};
    // After the robot's three zeros come four groups of draws with D = 0, 1, 2 and 3. The corner
    // draws are zero, though on this size any value leaves the remainder 0.
    Board board(random);
    board.GenerateBoard(2, 2, 4);
    EXPECT_EQ(board.Borders().At(0, 0), 15);
    EXPECT_EQ(board.Borders().At(1, 0), 15);
    EXPECT_EQ(board.Borders().At(0, 1), 15);
    EXPECT_EQ(board.Borders().At(1, 1), 15);
}

TEST(GenerateBoardTest, RandomBoardsOfEverySizeKeepTheFrameAndBothSidesOfEveryWall) {
    SplitMixRandom random(99);
    Board board(random);
    for (int cols = 2; cols <= 30; cols += 7) {
        for (int rows = 2; rows <= 30; rows += 4) {
            board.GenerateBoard(cols, rows, 30);
            ASSERT_EQ(board.Picture().Width(), cols * 25 + 1);
            ASSERT_EQ(board.Picture().Height(), rows * 25 + 1);
            ExpectConsistentBorderMap(board);
            EXPECT_GE(board.Robot().Col, 0);
            EXPECT_LT(board.Robot().Col, cols);
            EXPECT_GE(board.Robot().Row, 0);
            EXPECT_LT(board.Robot().Row, rows);
        }
    }
}

TEST(GenerateBoardTest, SameSeedGivesTheSameBoardAndPicture) {
    SplitMixRandom first(2024);
    Board a(first);
    a.GenerateBoard(15, 9, 24);
    // The second board needs its own source with the same seed, since a shared one would go on
    // where the first board stopped.
    SplitMixRandom second(2024);
    Board b(second);
    b.GenerateBoard(15, 9, 24);
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r)
            ASSERT_EQ(a.Borders().At(c, r), b.Borders().At(c, r));
    }
    EXPECT_EQ(a.Robot().Col, b.Robot().Col);
    EXPECT_EQ(a.Robot().Heading, b.Robot().Heading);
    EXPECT_EQ(PixelsOf(a.Picture()), PixelsOf(b.Picture()));
}

TEST(GenerateBoardTest, ANewBoardKeepsNothingOfTheOldWalls) {
    SplitMixRandom random(5);
    Board board(random);
    board.GenerateBoard(15, 9, 30);
    // No borders after 30, on the same object: an inner wall still recorded could only come from
    // the first board.
    board.GenerateBoard(15, 9, 0);
    BorderMap frameOnly;
    frameOnly.Allocate(15, 9);
    InitFrame(frameOnly);
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(board.Borders().At(c, r), frameOnly.At(c, r));
    }
}

TEST(GenerateBoardTest, TheSameSegmentTwiceRecordsOneWall) {
    ScriptedRandom once{0, 0, 0, 3, 2, 1};
    // The repeated segment has to set its bits again, not toggle them, or the second one would
    // take the wall away.
    ScriptedRandom twice{0, 0, 0, 3, 2, 1, 3, 2, 1};
    Board a(once);
    a.GenerateBoard(15, 9, 1);
    Board b(twice);
    b.GenerateBoard(15, 9, 2);
    for (int c = 0; c < 15; ++c) {
        for (int r = 0; r < 9; ++r)
            ASSERT_EQ(a.Borders().At(c, r), b.Borders().At(c, r));
    }
    EXPECT_EQ(PixelsOf(a.Picture()), PixelsOf(b.Picture()));
}

struct FrameCase {
    int col, row, heading;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& f) {
    return out << "(" << f.col << ", " << f.row << ") heading " << f.heading;
}

class FrameBlocksTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameBlocksTest, TheRobotCanNeverStepOffTheBoard) {
    const FrameCase f = GetParam();
    SplitMixRandom walls(77);
    for (int n = 0; n < 20; ++n) {
        ScriptedRandom random{f.col, f.row, f.heading};
        // The case fixes the robot's three draws, and 30 borders * 3 = 90 further draws vary the
        // walls from board to board.
        for (int i = 0; i < 90; ++i)
            random.Push({walls.Draw()});
        Board board(random);
        board.GenerateBoard(15, 9, 30);
        EXPECT_FALSE(board.CanMove());
    }
}

// Headings run 0 north, 1 east, 2 south and 3 west, and each case faces outward from an edge cell,
// such as column 14 with heading 1.
INSTANTIATE_TEST_SUITE_P(Edges, FrameBlocksTest,
                         ::testing::Values(FrameCase{0, 4, 3}, FrameCase{6, 0, 0},
                                           FrameCase{14, 4, 1}, FrameCase{6, 8, 2}));

TEST(GenerateBoardTest, RefusesABoardNarrowerThanTwoCellsAndKeepsTheCurrentOne) {
    SplitMixRandom random(3);
    Board board(random);
    board.GenerateBoard(6, 5, 10);
    const auto picture = PixelsOf(board.Picture());
    const int col = board.Robot().Col;
    for (const auto& [cols, rows] :
         {std::pair{1, 5}, std::pair{5, 1}, std::pair{0, 0}, std::pair{-3, 9}}) {
        try {
            board.GenerateBoard(cols, rows, 10);
            // FAIL leaves the test by returning, so the remaining sizes are not tried once one is
            // accepted.
            FAIL() << cols << " x " << rows << " was accepted";
        } catch (const BoardError& e) {
            EXPECT_STREQ(e.what(), "A board needs at least 2 columns and 2 rows");
        }
    }
    EXPECT_EQ(board.Settings().Cols, 6);
    EXPECT_EQ(board.Settings().Rows, 5);
    EXPECT_EQ(board.Robot().Col, col);
    EXPECT_EQ(PixelsOf(board.Picture()), picture);
    EXPECT_NO_THROW(board.CanMove());
}

TEST(GenerateBoardTest, NoBordersGiveTheFrameAlone) {
    ScriptedRandom random{1, 1, 0};
    Board board(random);
    board.GenerateBoard(15, 9, 0);
    board.GenerateBoard(15, 9, -4);
    // Two boards at three placement draws each: a count of 0 or -4 draws no segments.
    EXPECT_EQ(random.DrawCount(), 6);
    EXPECT_EQ(board.Borders().At(5, 4), 0);
}

}  // namespace
}  // namespace robotsim
