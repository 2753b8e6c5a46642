#include "world/border_map.h"

#include <gtest/gtest.h>

namespace robotsim {
namespace {

TEST(InitFrameTest, GivesEveryCellItsFrameSidesOnly) {
    BorderMap map;
    map.Allocate(15, 9);
    map.At(5, 4) = 15;  // stale value from an earlier board
    InitFrame(map);
    struct Expected {
        int col, row, value;
    };
    for (const Expected e : {Expected{0, 0, 9}, Expected{14, 0, 3}, Expected{0, 8, 12},
                             Expected{14, 8, 6}, Expected{5, 0, 1}, Expected{0, 4, 8},
                             Expected{14, 4, 2}, Expected{5, 8, 4}, Expected{5, 4, 0}}) {
        EXPECT_EQ(map.At(e.col, e.row), e.value) << "cell (" << e.col << ", " << e.row << ")";
    }
}

TEST(AddSideTest, IsABitwiseOr) {
    BorderMap map;
    map.Allocate(2, 2);
    AddSide(map, 1, 0, SideSouth);
    AddSide(map, 1, 0, SideSouth);
    EXPECT_EQ(map.At(1, 0), SideSouth);
    AddSide(map, 1, 0, SideWest);
    EXPECT_EQ(map.At(1, 0), SideSouth + SideWest);
}

TEST(CellMatrixTest, RefusesCellsOutsideTheBoard) {
    BorderMap map;
    map.Allocate(3, 2);
    EXPECT_THROW(map.At(-1, 0), std::out_of_range);
    EXPECT_THROW(map.At(0, -1), std::out_of_range);
    EXPECT_THROW(map.At(3, 0), std::out_of_range);
    EXPECT_THROW(map.At(0, 2), std::out_of_range);
    map.Release();
    EXPECT_THROW(map.At(0, 0), std::out_of_range);
}

}  // namespace
}  // namespace robotsim
