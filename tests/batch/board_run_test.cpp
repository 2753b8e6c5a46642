/*
 * Tests RunOnBoard through the trace lines it hands to a callback and the BoardResult it returns.
 * One test works out a short run by hand, others compare whole traces to show that a run depends
 * on its seed and not on drawing, and a table of small programs covers the ways a run can end.
 * Program and TraceOf do the shared work of loading a program and collecting its trace.
 */
#include "batch/board_run.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program/program_text.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "support/picture_helpers.h"

namespace robotsim {
namespace {

ProgramStore Program(std::string_view text) {
    ProgramStore store;
    LoadProgram(store, LineList::FromText(text));
    return store;
}

// Collects the trace through the callback while the run goes on. The result is moved out to the
// caller if one was asked for, and dropped otherwise.
std::vector<TraceLine> TraceOf(const ProgramStore& program, const BoardRunSettings& settings,
                               std::uint32_t seed, BoardResult* result = nullptr) {
    std::vector<TraceLine> lines;
    BoardResult r = RunOnBoard(program, settings, seed,
                               [&lines](const TraceLine& line) { lines.push_back(line); });
    if (result)
        *result = std::move(r);
    return lines;
}

// Two traces are the same when they have equal length and agree in these eight fields at each
// position. The lengths are compared first, so b can be indexed by a's positions.
bool SameTrace(const std::vector<TraceLine>& a, const std::vector<TraceLine>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Step != b[i].Step || a[i].Slot != b[i].Slot ||
            a[i].Instruction != b[i].Instruction || a[i].Col != b[i].Col || a[i].Row != b[i].Row ||
            a[i].Heading != b[i].Heading || a[i].Next != b[i].Next || a[i].Period != b[i].Period) {
            return false;
        }
    }
    return true;
}

TEST(RunOnBoardTest, FollowsAKnownProgramStepByStep) {
    // The robot's place comes from the seed's first three draws.
    SplitMixRandom draws(99);
    // The moduli are the default board's 15 columns and 9 rows and the four headings, drawn in the
    // same order as Board::PlaceRobot draws them. The 135 cells expected at the end are 15 * 9.
    const int col = draws.Draw() % 15;
    const int row = draws.Draw() % 9;
    const int heading = draws.Draw() % 4;

    BoardResult result;
    const auto trace =
        TraceOf(Program("00Turn\n01Right\n02Clean\n04Can(-1,-1)"), BoardRunSettings{}, 99, &result);
    ASSERT_EQ(trace.size(), 5u);
    // Adding 3 modulo 4 is one turn to the left without a negative value: heading 0 gives 3,
    // heading 2 gives 1.
    const int left = (heading + 3) % 4;
    const auto expect = [&](std::size_t i, int slot, const std::string& text, int h, int next,
                            unsigned period) {
        EXPECT_EQ(trace[i].Step, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(trace[i].Slot, slot);
        EXPECT_EQ(trace[i].Instruction, text);
        EXPECT_EQ(trace[i].Col, col);
        EXPECT_EQ(trace[i].Row, row);
        EXPECT_EQ(trace[i].Heading, h);
        EXPECT_EQ(trace[i].Next, next);
        EXPECT_EQ(trace[i].Period, period);
    };
    expect(0, 0, "Turn", left, 1, 50);
    expect(1, 1, "Right", heading, 2, 50);
    expect(2, 2, "Clean", heading, 3, 1);
    expect(3, 3, "", heading, 4, 1);  // the empty slot is skipped in one tick, keeping 1 ms
    expect(4, 4, "Can(-1,-1)", heading, -1, 1);
    EXPECT_EQ(result.Outcome, RunEnd::Halted);
    EXPECT_EQ(result.Steps, 5);
    // The sum fits a step costing the period that was in force before it: Clean still costs 50
    // although its own trace line already shows 1, and the two steps after it cost 1 each, 152 in
    // all.
    EXPECT_EQ(result.SimulatedMs, 50 + 50 + 50 + 1 + 1);
    EXPECT_EQ(result.Marked, 1);
    EXPECT_EQ(result.Cells, 135);
}

TEST(RunOnBoardTest, TheSameSeedGivesTheSameTraceAndPicture) {
    const ProgramStore program = Program(kDefaultProgram);
    BoardRunSettings settings;
    settings.MaxSteps = 3000;
    settings.Draw = true;
    BoardResult first;
    BoardResult second;
    const auto a = TraceOf(program, settings, 12345, &first);
    const auto b = TraceOf(program, settings, 12345, &second);
    EXPECT_TRUE(SameTrace(a, b));
    ASSERT_TRUE(first.Picture && second.Picture);
    EXPECT_EQ(testing::PixelsOf(*first.Picture), testing::PixelsOf(*second.Picture));
    EXPECT_EQ(first.Marked, second.Marked);
    // The neighbouring seed has to give another trace; without this check a run that ignored its
    // seed would pass the test.
    EXPECT_FALSE(SameTrace(a, TraceOf(program, settings, 12346)));
}

TEST(RunOnBoardTest, DrawingDoesNotChangeTheRun) {
    const ProgramStore program = Program(kDefaultProgram);
    BoardRunSettings settings;
    settings.MaxSteps = 5000;
    const auto quiet = TraceOf(program, settings, 7);
    settings.Draw = true;
    BoardResult drawn;
    EXPECT_TRUE(SameTrace(quiet, TraceOf(program, settings, 7, &drawn)));
    EXPECT_EQ(drawn.Picture->Width(), 376);
    EXPECT_FALSE(RunOnBoard(program, BoardRunSettings{}, 7).Picture);
}

// One row of the table below. The program is a plain pointer, so its text is read up to the
// terminating null, which the default program's data must have too.
struct EndCase {
    const char* program;
    std::int64_t maxSteps;
    bool untilClean;
    RunEnd outcome;
};

// Lets the test framework print a case by the name of its outcome when it reports a parameter.
std::ostream& operator<<(std::ostream& out, const EndCase& c) {
    return out << RunEndName(c.outcome);
}

class EndConditionTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndConditionTest, EndsTheRun) {
    BoardRunSettings settings;
    settings.Cols = 4;
    settings.Rows = 3;
    settings.Borders = 1;
    settings.MaxSteps = GetParam().maxSteps;
    settings.UntilClean = GetParam().untilClean;
    // Thirty seeds give different starting places and headings, so an outcome has to hold wherever
    // the robot begins.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const BoardResult r = RunOnBoard(Program(GetParam().program), settings, seed);
        EXPECT_EQ(r.Outcome, GetParam().outcome) << "seed " << seed;
        // Both checks read as "if the run ended this way, then": a run stopped by the limit took
        // exactly that many steps, and one that ended clean marked as many cells as can be
        // reached.
        EXPECT_TRUE(r.Outcome != RunEnd::StepLimit || r.Steps == GetParam().maxSteps);
        EXPECT_TRUE(r.Outcome != RunEnd::Clean || r.Marked == r.Reachable);
        if (r.Outcome == RunEnd::Error) {
            EXPECT_EQ(r.Message, "'x' is not a valid integer value");
        }
    }
}

// The limits leave room for the outcome wanted. On a board of 4 by 3 the Go loop makes at most
// three moves, so it hits a wall by its fourth Go, which is step 7 of 100. The Turn loop has no
// way out and uses up its 10 steps. The default program gets a million steps because it walks at
// random until the last cell is clean.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndConditionTest,
    ::testing::Values(EndCase{"00Turn", 100, false, RunEnd::Halted},
                      EndCase{"00Go\n01Can(00,00)", 100, false, RunEnd::Crashed},
                      EndCase{"00Turn\n01Can(x,1)", 100, false, RunEnd::Error},
                      EndCase{"00Turn\n01Can(00,00)", 10, false, RunEnd::StepLimit},
                      EndCase{kDefaultProgram.data(), 1000000, true, RunEnd::Clean}));

// The run goes on to its step limit after the board is clean, so the recorded step count must lie
// below the total. A tiny board of 3 by 2 makes it all but certain that the walk gets everywhere
// long before the limit.
TEST(RunOnBoardTest, RecordsWhenTheReachableCellsWereFirstAllClean) {
    BoardRunSettings settings;
    settings.Cols = 3;
    settings.Rows = 2;
    settings.MaxSteps = 200000;
    const BoardResult r = RunOnBoard(Program(kDefaultProgram), settings, 5);
    EXPECT_EQ(r.Outcome, RunEnd::StepLimit);  // the program never halts by itself
    ASSERT_TRUE(r.StepsToClean);
    EXPECT_LT(*r.StepsToClean, r.Steps);
    EXPECT_GT(*r.MsToClean, 0);
    EXPECT_EQ(r.Marked, r.Reachable);
}

}  // namespace
}  // namespace robotsim
