// The loop that runs unwatched boards does what the run control does, result for result: held
// to the step-by-step run over random programs (every instruction, unknown names, texts that
// fail, empty stretches, jumps past the end, endless loops) on random boards and limits.
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch/board_run.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"

namespace robotsim {
namespace {

std::string Target(std::mt19937& random) {
    // Mostly slots nearby, sometimes the end of the run or a number that is no slot.
    const int pick = static_cast<int>(random() % 12);
    if (pick == 0)
        return "-1";
    if (pick == 1)
        return "100";
    char text[4];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(random() % 14));
    return text;
}

std::string RandomProgram(std::mt19937& random) {
    static const std::vector<std::string> kPlain{"Go",    "Turn", "Left", "Right",  "Clean",
                                                 "Reset", "Add",  "Trun", "Go(1,2)"};
    static const std::vector<std::string> kTests{"Can", "CanGo", "Been", "Rnd", "Done"};
    std::ostringstream text;
    const int lines = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < lines; ++i) {
        char slot[4];
        std::snprintf(slot, sizeof slot, "%02d", static_cast<int>(random() % 14));
        text << slot;
        const int pick = static_cast<int>(random() % 20);
        if (pick == 0) {
            text << "Can";  // a test without its targets fails when it runs
        } else if (pick < 10) {
            text << kPlain[random() % kPlain.size()];
        } else {
            // Rnd rarely, so that most programs can loop for ever.
            std::string name = kTests[random() % kTests.size()];
            if (name == "Rnd" && random() % 3 != 0)
                name = "Can";
            text << name << '(' << Target(random) << ',' << Target(random) << ')';
        }
        text << '\n';
    }
    return text.str();
}

void ExpectSameResult(const BoardResult& fast, const BoardResult& watched) {
    EXPECT_EQ(fast.Seed, watched.Seed);
    EXPECT_EQ(RunEndName(fast.Outcome), RunEndName(watched.Outcome));
    EXPECT_EQ(fast.Message, watched.Message);
    EXPECT_EQ(fast.Steps, watched.Steps);
    EXPECT_EQ(fast.SimulatedMs, watched.SimulatedMs);
    EXPECT_EQ(fast.Marked, watched.Marked);
    EXPECT_EQ(fast.Reachable, watched.Reachable);
    EXPECT_EQ(fast.Cells, watched.Cells);
    EXPECT_EQ(fast.StepsToClean, watched.StepsToClean);
    EXPECT_EQ(fast.MsToClean, watched.MsToClean);
    EXPECT_EQ(fast.LoopStart, watched.LoopStart);
    EXPECT_EQ(fast.LoopLength, watched.LoopLength);
    EXPECT_EQ(fast.StartBoard, watched.StartBoard);
    EXPECT_EQ(fast.EndBoard, watched.EndBoard);
    EXPECT_EQ(fast.Tally, watched.Tally);
    if (fast.Tally) {
        // The robot stands somewhere at the start and after every step, the last one too.
        EXPECT_EQ(
            std::accumulate(fast.Tally->Visits.begin(), fast.Tally->Visits.end(), std::int64_t{0}),
            fast.Steps + 1);
        EXPECT_EQ(std::accumulate(fast.Tally->SlotRuns.begin(), fast.Tally->SlotRuns.end(),
                                  std::int64_t{0}),
                  fast.Steps);
    }
}

TEST(HeadlessRunTest, EndsEveryRunAsTheRunControlDoes) {
    std::mt19937 random(2026);
    int loops = 0;
    int crashes = 0;
    int errors = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = RandomProgram(random);
        ProgramStore program;
        LoadProgram(program, LineList::FromText(text));
        BoardRunSettings settings;
        settings.Cols = 2 + static_cast<int>(random() % 6);
        settings.Rows = 2 + static_cast<int>(random() % 5);
        settings.Borders = static_cast<int>(random() % 10);
        settings.MaxSteps = static_cast<std::int64_t>(random() % 3000);
        settings.UntilClean = random() % 4 == 0;
        settings.LoopCheck = random() % 5 != 0;
        settings.KeepStartBoard = true;
        settings.KeepEndBoard = true;
        settings.KeepTally = i % 2 == 0;
        const auto seed = static_cast<std::uint32_t>(random());
        SCOPED_TRACE(text);
        SCOPED_TRACE(seed);
        const BoardResult fast = RunOnBoard(program, settings, seed);
        ExpectSameResult(fast, RunWatched(program, settings, seed));
        loops += fast.Outcome == RunEnd::EndlessLoop;
        crashes += fast.Outcome == RunEnd::Crashed;
        errors += fast.Outcome == RunEnd::Error;
        if (HasFailure())
            break;
    }
    // The random programs reach each way a run can end.
    EXPECT_GT(loops, 20);
    EXPECT_GT(crashes, 20);
    EXPECT_GT(errors, 20);
}

TEST(HeadlessRunTest, KeepsTheMarksOfAGivenBoardAndItsProgress) {
    // A given board with marks on it, a random walk: the marks count from the start, and the
    // progress counter ends at the steps run.
    const std::string text = "00Rnd(01,02)\n01Left\n02CanGo(03,00)\n03Clean\n04Done(-1,00)\n";
    ProgramStore program;
    LoadProgram(program, LineList::FromText(text));
    BoardRunSettings generate;
    generate.Cols = 5;
    generate.Rows = 4;
    generate.KeepEndBoard = true;
    BoardDescription board = *RunOnBoard(program, generate, 3).EndBoard;
    board.Robot = Cell{1, 1};
    BoardRunSettings settings;
    settings.Board = &board;
    settings.KeepEndBoard = true;
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        std::atomic<std::int64_t> done{0};
        const BoardResult fast =
            RunOnBoard(program, settings, seed, nullptr, RunWatch{nullptr, &done});
        ExpectSameResult(fast, RunWatched(program, settings, seed));
        EXPECT_EQ(done.load(), fast.Steps);
    }
    // A batch that is stopped runs no step.
    BatchStop stop;
    stop.Request(StopReason::Interrupted);
    const BoardResult stopped = RunOnBoard(program, settings, 1, nullptr, RunWatch{&stop, nullptr});
    EXPECT_EQ(stopped.Outcome, RunEnd::Interrupted);
    EXPECT_EQ(stopped.Steps, 0);
}

}  // namespace
}  // namespace robotsim
