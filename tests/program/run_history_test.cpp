// A run's history: going back to any step it made gives exactly the state a fresh run had
// after that step, over every kind of step and over changes from outside; going on from there
// makes the same steps again; and memory stays bounded for any length of run.
#include "program/run_control.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"

namespace robotsim {
namespace {

// Everything a run's next steps depend on, and what it shows.
struct State {
    BoardDescription Board;
    std::int32_t Counter = 0;
    std::int32_t StepInterval = 0;
    std::int64_t Steps = 0;
    std::int64_t ClockMs = 0;
    std::uint32_t TimerInterval = 0;
    std::int64_t CoinFlips = 0;
    std::int32_t NextDraws = 0;  // the random source's next draws, folded
    friend bool operator==(const State&, const State&) = default;
};

// A window-like run: a board from a seed, a run control keeping its history.
struct WatchedRun {
    explicit WatchedRun(std::uint32_t seed, std::int32_t cols = 15, std::int32_t rows = 9,
                        std::int32_t borders = 24, bool drawing = false)
        : random(seed) {
        board.SetDrawing(drawing);
        board.GenerateBoard(cols, rows, borders);
        control.KeepHistory(true);
    }
    State Now() const {
        auto clone = board.CloneRandom();
        std::int32_t draws = 0;
        for (int i = 0; i < 3; ++i)
            draws = draws * 7 + clone->Draw();
        return State{
            board.Describe(),  program.ProgramCounter, program.StepInterval, control.StepsRun(),
            control.ClockMs(), timer.Interval(),       board.CoinFlips(),    draws};
    }
    // Runs up to n steps, the state after each (the start first); stops at a run's end.
    std::vector<State> Steps(int n) {
        std::vector<State> states{Now()};
        for (int i = 0; i < n && control.State() == RunState::Running; ++i) {
            control.Tick();
            states.push_back(Now());
        }
        return states;
    }

    SplitMixRandom random;
    Board board{random};
    ProgramState program;
    ManualTimer timer;
    RunControl control{program, board, timer, nullptr};
};

const char* const kEveryKind =
    "00Clean\n01Rnd(02,04)\n02CanGo(03,04)\n03Can(05,06)\n04Right\n05Been(07,08)\n"
    "06Left\n07Turn\n08Done(-1,09)\n09Reset\n10Add\n11Can(00,00)\n";

TEST(RunHistoryTest, SteppingBackGivesEachStateOfTheRunExactly) {
    for (const char* program : {kEveryKind,
                                // a crash at the end
                                "00Clean\n01Go\n02Can(00,00)\n",
                                // a failing step at the end
                                "00Clean\n01CanGo(00,02)\n02Can(100,00)\n"}) {
        WatchedRun run(7);
        run.control.Start(LineList::FromText(program));
        const std::vector<State> states = run.Steps(300);
        const RunState end = run.control.State();
        for (auto k = static_cast<std::int64_t>(states.size()) - 2; k >= 0; --k) {
            ASSERT_TRUE(run.control.StepBack()) << program << k;
            ASSERT_EQ(run.Now(), states[static_cast<std::size_t>(k)]) << program << " step " << k;
            EXPECT_EQ(run.control.State(), RunState::Paused);
        }
        EXPECT_FALSE(run.control.StepBack());  // step 0, right after "Start"
        // Going on from the start runs into the same end again.
        run.control.Resume();
        const std::vector<State> again = run.Steps(300);
        EXPECT_EQ(again, states) << program;
        EXPECT_EQ(run.control.State(), end);
    }
}

TEST(RunHistoryTest, JumpsToRandomStepsOfRandomRunsAndGoesOnAsBefore) {
    SplitMixRandom draws(99);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        WatchedRun run(seed, 4 + draws.Draw() % 12, 3 + draws.Draw() % 8, 1 + draws.Draw() % 20);
        run.control.Start(LineList::FromText(kEveryKind));
        const std::vector<State> states = run.Steps(3000);
        for (int jump = 0; jump < 5; ++jump) {
            const auto k = static_cast<std::size_t>(draws.Draw()) % states.size();
            ASSERT_TRUE(run.control.JumpTo(static_cast<std::int64_t>(k)));
            ASSERT_EQ(run.Now(), states[k]) << "seed " << seed << " step " << k;
            // A few steps on from there are the steps of the first time.
            run.control.Resume();
            for (std::size_t i = k + 1; i < std::min(states.size(), k + 20); ++i) {
                run.control.Tick();
                ASSERT_EQ(run.Now(), states[i]) << "seed " << seed << " step " << i;
            }
        }
    }
}

TEST(RunHistoryTest, ChangesFromOutsideArePartOfTheHistory) {
    WatchedRun run(3, 6, 5, 4);
    run.control.Start(
        LineList::FromText("00Clean\n01Rnd(02,03)\n02CanGo(00,03)\n03Right\n04Can(00,00)\n"));
    const std::vector<State> before = run.Steps(40);
    // At step 40: a wall, a new speed, and the robot moved, as the window's editor does.
    run.board.ToggleWall(Cell{2, 2}, Heading::East());
    run.control.DecreaseSpeed();
    run.board.PlaceRobotAt(Cell{0, 0});
    const State changed = run.Now();
    run.Steps(30);
    ASSERT_TRUE(run.control.JumpTo(39));
    EXPECT_EQ(run.Now(), before[39]);  // the board and the speed before the change
    ASSERT_TRUE(run.control.JumpTo(40));
    EXPECT_EQ(run.Now(), changed);  // at the step of the change, the changed board
    // "Reset" is a change too: stepping back over it gives the marks back.
    run.control.JumpTo(70);
    run.control.Reset();
    EXPECT_EQ(run.board.MarkedCellCount(), 0);
    ASSERT_TRUE(run.control.StepBack());
    EXPECT_EQ(run.control.StepsRun(), 69);
    EXPECT_GT(run.board.MarkedCellCount(), 0);
}

// The picture as the run drew it: a copy of its pixels.
std::vector<std::uint32_t> PixelsOf(const Board& board) {
    return board.Picture().Words();
}

// A random program of moves, turns, marks and tests whose jumps stay within its slots.
std::string RandomProgram(SplitMixRandom& draws) {
    const char* const names[] = {"Go", "Go", "Go", "Left", "Right", "Turn", "Clean", "Reset"};
    const char* const tests[] = {"Can", "CanGo", "Been", "Rnd", "Done"};
    const int slots = 4 + draws.Draw() % 8;
    std::string text;
    for (int slot = 0; slot < slots; ++slot) {
        char number[4];
        std::snprintf(number, sizeof number, "%02d", slot);
        text += number;
        if (draws.Draw() % 3 == 0) {
            char targets[16];
            std::snprintf(targets, sizeof targets, "(%02d,%02d)", draws.Draw() % slots,
                          draws.Draw() % slots);
            text += std::string(tests[draws.Draw() % 5]) + targets;
        } else {
            text += names[draws.Draw() % 8];
        }
        text += '\n';
    }
    return text;
}

// The board picture is a retained raster: the robot's disc and heading line leave traces on
// the frame and the walls that later repaints keep. Going back, by a step back or a jump, and
// going on from there gives exactly the picture a fresh run drew at that step.
TEST(RunHistoryTest, GoingBackGivesThePictureTheRunDrew) {
    SplitMixRandom draws(2024);
    int traced = 0;  // runs whose picture had traces: the case this guards
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::int32_t cols = 2 + draws.Draw() % 5;
        const std::int32_t rows = 2 + draws.Draw() % 4;
        const std::int32_t borders = 1 + draws.Draw() % 6;
        const LineList program = LineList::FromText(RandomProgram(draws));
        // The pictures of a fresh run after each of its steps.
        WatchedRun fresh(seed, cols, rows, borders, true);
        fresh.control.KeepHistory(false);
        fresh.control.Start(program);
        std::vector<std::vector<std::uint32_t>> pictures{PixelsOf(fresh.board)};
        while (fresh.control.State() == RunState::Running && pictures.size() < 150) {
            fresh.control.Tick();
            pictures.push_back(PixelsOf(fresh.board));
        }
        if (!fresh.board.PictureTraces().Runs.empty())
            ++traced;

        WatchedRun run(seed, cols, rows, borders, true);
        run.control.Start(program);
        const auto last = static_cast<std::int64_t>(pictures.size()) - 1;
        while (run.control.StepsRun() < last)
            run.control.StepOnce(program);
        for (int move = 0; move < 12; ++move) {
            switch (draws.Draw() % 3) {
                case 0:
                    run.control.StepBack();
                    break;
                case 1:
                    run.control.JumpTo(draws.Draw() % (last + 1));
                    break;
                default:
                    for (int i = draws.Draw() % 5; i > 0 && run.control.StepsRun() < last; --i)
                        run.control.StepOnce(program);
            }
            const auto step = static_cast<std::size_t>(run.control.StepsRun());
            ASSERT_EQ(PixelsOf(run.board), pictures[step])
                << "seed " << seed << ", move " << move << ", step " << step;
        }
    }
    EXPECT_GT(traced, 10);
}

// Memory stays bounded: the checkpoints are thinned as the run grows, and a jump replays at
// most one interval.
TEST(RunHistoryTest, KeepsAtMostItsCheckpointsForALongRun) {
    WatchedRun run(5, 30, 30, 30);
    run.control.Start(
        LineList::FromText("00Clean\n01Rnd(02,03)\n02CanGo(00,03)\n03Right\n04Can(00,00)\n"));
    for (int i = 0; i < 300000; ++i)
        run.control.Tick();
    const RunHistory& history = run.control.History();
    EXPECT_LE(history.Count(), RunHistory::kMaxCheckpoints + 1);
    EXPECT_GE(history.Count(), RunHistory::kMaxCheckpoints / 2);
    // A checkpoint of a 30 x 30 board holds its two maps, about 7 KiB: 1024 of them stay far
    // below 64 MB however long the run.
    EXPECT_LT(history.Bytes(), std::size_t{64} << 20);
    EXPECT_LE(history.Interval(), 512);
    EXPECT_EQ(history.Furthest(), 300000);
}

}  // namespace
}  // namespace robotsim
