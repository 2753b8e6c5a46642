/*
 * Checks which cells can be reached from a start cell without crossing a wall. Each test frames an
 * empty board with Open, adds walls by hand and compares the result with a count that follows from
 * the board's shape.
 */
#include "world/reachable_cells.h"

#include <gtest/gtest.h>

namespace robotsim {
namespace {

// Records a wall on both cells it separates, as board generation does.
void WallEast(BorderMap& map, int col, int row) {
    AddSide(map, col, row, SideEast);
    AddSide(map, col + 1, row, SideWest);
}
void WallSouth(BorderMap& map, int col, int row) {
    AddSide(map, col, row, SideSouth);
    AddSide(map, col, row + 1, SideNorth);
}

BorderMap Open(int cols, int rows) {
    BorderMap map;
    // The map needs its size before InitFrame can put the outer walls on it.
    map.Allocate(cols, rows);
    InitFrame(map);
    return map;
}

TEST(ReachableCellsTest, AnOpenBoardIsReachableEverywhere) {
    EXPECT_EQ(CountReachableCells(Open(15, 9), 7, 4), 135);
    EXPECT_EQ(CountReachableCells(Open(2, 2), 0, 0), 4);
}

TEST(ReachableCellsTest, AWallAcrossTheBoardSplitsIt) {
    BorderMap map = Open(4, 3);
    // Walls in all three rows leave two columns on each side, 2 * 3 = 6 cells.
    for (int r = 0; r < 3; ++r)
        WallEast(map, 1, r);
    EXPECT_EQ(CountReachableCells(map, 0, 0), 6);
    EXPECT_EQ(CountReachableCells(map, 3, 2), 6);
    // The list runs column by column, col * rows + row. With 3 rows, (1, 2) is entry 5 and (2, 0)
    // entry 6: neighbours in the list, yet on opposite sides of the wall.
    const std::vector<bool> left = ReachableCells(map, 0, 2);
    EXPECT_TRUE(left[1 * 3 + 2]);   // (1, 2)
    EXPECT_FALSE(left[2 * 3 + 0]);  // (2, 0)
}

TEST(ReachableCellsTest, AShutOffCornerCellIsAloneAndTheRestCannotReachIt) {
    BorderMap map = Open(5, 4);
    WallEast(map, 0, 0);
    WallSouth(map, 0, 0);
    EXPECT_EQ(CountReachableCells(map, 0, 0), 1);
    // The board has 5 * 4 = 20 cells, less the one shut off.
    EXPECT_EQ(CountReachableCells(map, 4, 3), 19);
}

TEST(ReachableCellsTest, AGapInAWallLetsTheRobotThrough) {
    BorderMap map = Open(4, 3);
    // Row 1 stays open, so all 4 * 3 cells are joined through it.
    WallEast(map, 1, 0);
    WallEast(map, 1, 2);
    EXPECT_EQ(CountReachableCells(map, 0, 0), 12);
}

TEST(ReachableCellsTest, AStartOutsideTheBoardReachesNothing) {
    // A crashed robot's position is also (-1, -1).
    EXPECT_EQ(CountReachableCells(Open(3, 3), -1, -1), 0);
}

}  // namespace
}  // namespace robotsim
