/*
 * Runs kDefaultProgram under a RunControl on one generated board per seed, ticking it by hand and
 * not through the timer. The cells the robot stands on are gathered after each tick and then
 * compared with the marks in its CleanMap. The seed sets both the random source and the size of
 * the board.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "program/program_fixture.h"
#include "program/program_text.h"
#include "runtime/random_source.h"

namespace robotsim {
namespace {

using testing::FakeTimer;
using testing::RecordingMessages;

// The default program on random boards: it never runs into a wall, marks only cells the
// robot has stood on, and "Reset" clears every mark.
TEST(DefaultProgramTest, WandersForThousandsOfTicksWithoutCrashing) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SplitMixRandom random(seed);
        RecordingMessages messages;
        FakeTimer timer;
        Board board(random);
        ProgramState program;
        RunControl run(program, board, timer, &messages);
        // Both sizes stay within 2 to 30: seed 1 gives 9 columns and 13 rows.
        const int cols = 2 + static_cast<int>(seed * 7 % 29);
        const int rows = 2 + static_cast<int>(seed * 11 % 29);
        board.GenerateBoard(cols, rows, 24);
        run.Start(LineList::FromText(kDefaultProgram));

        // The start cell counts as visited, since the robot stands there before the first tick.
        std::set<std::pair<int, int>> visited{{board.Robot().Col, board.Robot().Row}};
        for (int tick = 0; tick < 5000; ++tick) {
            run.Tick();
            ASSERT_FALSE(board.GameOver()) << "seed " << seed << " tick " << tick;
            visited.insert({board.Robot().Col, board.Robot().Row});
        }
        EXPECT_TRUE(timer.Enabled());
        EXPECT_TRUE(messages.shown.empty());
        int marked = 0;
        for (int c = 0; c < cols; ++c) {
            for (int r = 0; r < rows; ++r) {
                if (board.Robot().CleanMap.At(c, r) == 0)
                    continue;
                ++marked;
                EXPECT_TRUE(visited.count({c, r})) << "(" << c << ", " << r << ") seed " << seed;
            }
        }
        // Without a single mark the loop above would prove nothing.
        EXPECT_GT(marked, 0);

        run.Reset();
        EXPECT_FALSE(timer.Enabled());
        for (int c = 0; c < cols; ++c) {
            for (int r = 0; r < rows; ++r)
                ASSERT_EQ(board.Robot().CleanMap.At(c, r), 0);
        }
    }
}

}  // namespace
}  // namespace robotsim
