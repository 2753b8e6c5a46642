// Endless loops named: a run that comes back to a state it was in before ends as an endless
// loop, with the step after which it repeats itself and how long a round is, and the runner
// finds exactly the start and length that a search over every state of the run finds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "batch/board_run.h"
#include "program/program_text.h"
#include "program/stepper.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

ProgramStore Program(std::string_view text) {
    ProgramStore store;
    LoadProgram(store, LineList::FromText(text));
    return store;
}

// Three columns and two rows without walls, the robot at the top left facing east.
const BoardDescription kOpen = ReadBoardText(
    "robotsim board 1\nsize 3 2\nrobot 0 0 east\n+---+---+---+\n|           |\n"
    "+   +   +   +\n|           |\n+---+---+---+\n");

BoardResult RunOn(const BoardDescription& board, std::string_view program, bool loopCheck = true,
                  std::int64_t maxSteps = 10000) {
    BoardRunSettings settings;
    settings.Board = &board;
    settings.MaxSteps = maxSteps;
    settings.LoopCheck = loopCheck;
    return RunOnBoard(Program(program), settings, 1);
}

TEST(LoopCheckTest, NamesTheStartAndLengthOfKnownLoops) {
    struct Case {
        const char* Program;
        std::int64_t Start;
        std::int64_t Length;
    };
    for (const Case& c : {
             Case{"00Left\n01Can(00,00)\n", 0, 8},  // four turns of two steps
             // Walks to the east wall (four steps), then turns on the spot for ever.
             Case{"00Clean\n01CanGo(01,02)\n02Left\n03Can(02,02)\n", 4, 8},
             Case{"00Can(00,00)\n", 0, 1},
             // Cleans the top row back and forth: the marks stop changing after the first pass.
             Case{"00Clean\n01CanGo(00,02)\n02Left\n03Left\n04Can(00,00)\n", 5, 18},
         }) {
        const BoardResult result = RunOn(kOpen, c.Program);
        EXPECT_EQ(result.Outcome, RunEnd::EndlessLoop) << c.Program;
        EXPECT_EQ(result.LoopStart, c.Start) << c.Program;
        EXPECT_EQ(result.LoopLength, c.Length) << c.Program;
        EXPECT_EQ(result.Message, LoopMessage(c.Start, c.Length));
        // Without the check the same run goes on to its step limit.
        EXPECT_EQ(RunOn(kOpen, c.Program, false).Outcome, RunEnd::StepLimit) << c.Program;
    }
    EXPECT_EQ(LoopMessage(1204, 36), "since step 1204 it repeats itself every 36 steps");
}

TEST(LoopCheckTest, ARunThatFlipsCoinsOrHaltsIsNoLoop) {
    // Every flip moves the random source on for good, so no state comes back.
    EXPECT_EQ(RunOn(kOpen, "00Rnd(00,00)\n", true, 5000).Outcome, RunEnd::StepLimit);
    EXPECT_EQ(RunOn(kOpen, "00Left\n01Left\n").Outcome, RunEnd::Halted);
    EXPECT_EQ(RunOn(kOpen, "00Go\n01Can(00,00)\n").Outcome, RunEnd::Crashed);
}

// The whole state of a run without coin flips: the robot, the slot and every mark.
using State = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string>;

State StateOf(const Board& board, std::int32_t counter) {
    std::string marks;
    for (const std::int32_t mark : board.Robot().CleanMap)
        marks += mark != 0 ? '*' : '.';
    return {board.Robot().Col, board.Robot().Row, board.Robot().Heading, counter, marks};
}

// The first repeated state of a run, by keeping every state it passes: the loop's start and
// length, or nothing when the run ends or flips a coin within the steps given.
std::optional<std::pair<std::int64_t, std::int64_t>> LoopBySearch(const BoardDescription& start,
                                                                  const ProgramStore& store,
                                                                  std::int64_t steps) {
    SplitMixRandom random(1);
    Board board(random);
    board.SetDrawing(false);
    board.SetBoard(start);
    ProgramState program;
    program.Store = store;
    Stepper stepper(program, board);
    std::map<State, std::int64_t> seen{{StateOf(board, 0), 0}};
    for (std::int64_t step = 1; step <= steps; ++step) {
        const StepResult result = stepper.ExecuteStep(program.ProgramCounter);
        if (result.End != StepEnd::WentOn || board.CoinFlips() > 0)
            return std::nullopt;
        program.ProgramCounter = result.Next;
        const auto [at, fresh] = seen.emplace(StateOf(board, program.ProgramCounter), step);
        if (!fresh)
            return std::pair{at->second, step - at->second};
    }
    return std::nullopt;
}

// Random programs of ten slots on random small boards, without Rnd: wherever the search over
// every state finds a loop, the runner names the same one; wherever it finds none, neither does
// the runner.
TEST(LoopCheckTest, AgreesWithASearchOverEveryStateOfRandomRuns) {
    const char* const kNames[] = {"Go",  "Left",  "Right", "Clean", "Reset",
                                  "Can", "CanGo", "Been",  "Done"};
    SplitMixRandom draws(2026);
    int loops = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int slot = 0; slot < 10; ++slot) {
            const std::string name = kNames[draws.Draw() % 9];
            text += "0" + std::to_string(slot) + name;
            if (name == "Can" || name == "CanGo" || name == "Been" || name == "Done") {
                text += "(" + std::to_string(draws.Draw() % 10) + "," +
                        std::to_string(draws.Draw() % 11 - 1) + ")";
            }
            text += "\n";
        }
        SplitMixRandom boardRandom(static_cast<std::uint32_t>(round));
        Board made(boardRandom);
        made.SetDrawing(false);
        made.GenerateBoard(2 + draws.Draw() % 4, 2 + draws.Draw() % 3, 1 + draws.Draw() % 4);
        const BoardDescription start = made.Describe();
        const ProgramStore store = Program(text);
        constexpr std::int64_t kSteps = 3000;
        const auto expected = LoopBySearch(start, store, kSteps);
        BoardRunSettings settings;
        settings.Board = &start;
        settings.MaxSteps = kSteps * 3;  // room for the finder to see the loop it is in
        const BoardResult result = RunOnBoard(store, settings, 1);
        if (expected) {
            ++loops;
            EXPECT_EQ(result.Outcome, RunEnd::EndlessLoop) << text;
            EXPECT_EQ(result.LoopStart, expected->first) << text;
            EXPECT_EQ(result.LoopLength, expected->second) << text;
        } else {
            EXPECT_NE(result.Outcome, RunEnd::EndlessLoop) << text;
        }
    }
    EXPECT_GT(loops, 100);  // the table of runs holds loops enough to say something
}

}  // namespace
}  // namespace robotsim
