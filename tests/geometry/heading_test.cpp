/*
 * Holds the four headings to a table with one row each, stepping from cell (4, 4), and then tries
 * the values just outside 0 to 3. Rows count downwards, so north leads to (4, 3), and the sides
 * are the separate bits 1, 2, 4 and 8.
 */
#include "geometry/heading.h"

#include <gtest/gtest.h>

#include "geometry/cell.h"

namespace robotsim {
namespace {

TEST(HeadingTest, EachHeadingTurnsStepsAndFacesItsSide) {
    struct Case {
        Heading heading;
        Heading left;
        Heading right;
        Cell ahead;  // of cell (4, 4)
        std::int32_t side;
        std::string_view name;
    };
    const Case cases[] = {
        {Heading::North(), Heading::West(), Heading::East(), {4, 3}, 1, "north"},
        {Heading::East(), Heading::North(), Heading::South(), {5, 4}, 2, "east"},
        {Heading::South(), Heading::East(), Heading::West(), {4, 5}, 4, "south"},
        {Heading::West(), Heading::South(), Heading::North(), {3, 4}, 8, "west"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading.Value());
        EXPECT_EQ(c.heading.TurnedLeft(), c.left);
        EXPECT_EQ(c.heading.TurnedRight(), c.right);
        // Two left turns must equal a reversal, which ties Reversed to the turns checked above
        // without a column of its own.
        EXPECT_EQ(c.heading.TurnedLeft().TurnedLeft(), c.heading.Reversed());
        EXPECT_EQ(Cell({4, 4}).Neighbour(c.heading), c.ahead);
        EXPECT_EQ(c.heading.Side(), c.side);
        EXPECT_EQ(c.heading.Name(), c.name);
        EXPECT_EQ(Heading::FromValue(c.heading.Value()), c.heading);
    }
}

TEST(HeadingTest, OnlyZeroToThreeAreHeadings) {
    EXPECT_FALSE(Heading::FromValue(-1).has_value());
    EXPECT_FALSE(Heading::FromValue(4).has_value());
}

}  // namespace
}  // namespace robotsim
