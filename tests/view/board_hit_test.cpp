#include "view/board_hit.h"

#include <gtest/gtest.h>

#include "support/picture_helpers.h"

namespace robotsim {
namespace {

TEST(BoardHitTest, TellsWallPlacesCellsAndWhatIsNeither) {
    using Kind = BoardHit::Kind;
    struct Case {
        int x, y;
        Kind what;
        Cell where;
        Heading side;
    };
    // A 15 x 9 board of 25-pixel cells.
    const Case cases[] = {
        {37, 37, Kind::CellInside, {1, 1}, Heading::East()},
        {50, 37, Kind::WallPlace, {1, 1}, Heading::East()},  // on the line between (1,1), (2,1)
        {47, 40, Kind::WallPlace, {1, 1}, Heading::East()},  // three pixels off it
        {53, 40, Kind::WallPlace, {1, 1}, Heading::East()},
        {46, 40, Kind::CellInside, {1, 1}, Heading::East()},  // four: inside the cell
        {60, 75, Kind::WallPlace, {2, 2}, Heading::South()},  // between (2,2) and (2,3)
        {60, 77, Kind::WallPlace, {2, 2}, Heading::South()},
        {50, 75, Kind::Nothing, {}, Heading::East()},  // a lattice corner
        {52, 73, Kind::Nothing, {}, Heading::East()},
        {1, 40, Kind::Nothing, {}, Heading::East()},  // the frame
        {374, 40, Kind::Nothing, {}, Heading::East()},
        {60, 224, Kind::Nothing, {}, Heading::East()},
        {376, 40, Kind::Nothing, {}, Heading::East()},  // outside
        {-1, 40, Kind::Nothing, {}, Heading::East()},
    };
    for (const Case& c : cases) {
        const BoardHit hit = HitTest(testing::kStyle, 15, 9, c.x, c.y);
        EXPECT_EQ(hit.What, c.what) << c.x << ", " << c.y;
        if (c.what != Kind::Nothing) {
            EXPECT_EQ(hit.Where, c.where) << c.x << ", " << c.y;
        }
        if (c.what == Kind::WallPlace) {
            EXPECT_EQ(hit.Side, c.side) << c.x << ", " << c.y;
        }
    }
}

// A finger's reach: further from the line still counts as on it, up to a third of a cell, so
// that a cell keeps an inside.
TEST(BoardHitTest, AWiderReachCountsFurtherFromTheLineButLeavesTheCellAnInside) {
    using Kind = BoardHit::Kind;
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 44, 40).What, Kind::CellInside);
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 44, 40, 6).What, Kind::WallPlace);
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 57, 40, 7).Where, (Cell{1, 1}));
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 41, 40, 20).What, Kind::CellInside);  // 8 at most
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 42, 40, 20).What, Kind::WallPlace);
    EXPECT_EQ(HitTest(testing::kStyle, 15, 9, 37, 37, 20).What, Kind::CellInside);
}

TEST(BoardHitTest, ShutOffAreasCoverTheInsidesOfTheCellsNotReached) {
    // A 3 x 2 board, column by column: (1, 0) and (2, 1) are shut off.
    const std::vector<bool> reached{true, true, false, true, true, false};
    const std::vector<PixelRect> areas = ShutOffAreas(testing::kStyle, 3, 2, reached);
    ASSERT_EQ(areas.size(), 2u);
    // Inside the grid lines at 25 and 50, which stay clear.
    EXPECT_EQ(areas[0], (PixelRect{26, 1, 50, 25}));
    EXPECT_EQ(areas[1], (PixelRect{51, 26, 75, 50}));
    EXPECT_TRUE(ShutOffAreas(testing::kStyle, 3, 2, std::vector<bool>(6, true)).empty());
}

}  // namespace
}  // namespace robotsim
