#include "batch/board_run.h"

#include <utility>

#include "batch/headless_run.h"

#include "program/loop_finder.h"
#include "program/loop_watch.h"
#include "program/program_state.h"
#include "program/run_control.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "world/board.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

// The board a run starts on, made from the seed as the window makes it.
void PrepareBoard(Board& board, const BoardRunSettings& settings) {
    if (settings.Board) {
        board.SetBoard(*settings.Board);
    } else {
        board.GenerateBoard(settings.Cols, settings.Rows, settings.Borders);
    }
}

// Where a loop that the finder found begins, by replaying the run from its start twice over:
// the runs are deterministic given the seed.
std::optional<std::int64_t> ReplayForLoopStart(const ProgramStore& program,
                                               const BoardRunSettings& settings, std::uint32_t seed,
                                               std::int64_t length, std::int64_t within) {
    // Each board gets a generator of its own from the same seed. With a shared one the two replays
    // would take draws from each other, and neither would repeat the run.
    SplitMixRandom firstRandom(seed);
    SplitMixRandom aheadRandom(seed);
    Board first(firstRandom);
    Board ahead(aheadRandom);
    first.SetDrawing(false);
    ahead.SetDrawing(false);
    PrepareBoard(first, settings);
    PrepareBoard(ahead, settings);
    ProgramState firstProgram;
    firstProgram.Store = program;
    ProgramState aheadProgram = firstProgram;
    return FindLoopStart(first, firstProgram, ahead, aheadProgram, length, within);
}

// What a result says of the board before the run.
void DescribeStart(BoardResult& result, const Board& board, const BoardRunSettings& settings,
                   std::uint32_t seed) {
    // Has to be called before the first step, since the reachable cells are counted from where the
    // robot stands now.
    result.Seed = seed;
    result.Cells = board.CellCount();
    result.Reachable = CountReachableCells(board.Borders(), board.Robot().Col, board.Robot().Row);
    if (settings.KeepStartBoard)
        result.StartBoard = board.Describe();
}

// An empty tally for the board's size.
RunTally TallyFor(std::int32_t cols, std::int32_t rows) {
    RunTally tally;
    tally.Cols = cols;
    tally.Rows = rows;
    tally.Visits.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    return tally;
}

// The run in the loop of its own: the same steps and result, for a run that draws nothing
// and traces nothing on a board whose robot stands on it.
BoardResult RunUnwatched(const ProgramStore& program, const BoardRunSettings& settings,
                         std::uint32_t seed, SplitMixRandom& random, const Board& board,
                         RunWatch watch) {
    BoardResult result;
    DescribeStart(result, board, settings, seed);
    // Made only for its default step interval, the one a watched run's fresh state starts with.
    const ProgramState defaults;
    HeadlessBoard headless(board);
    if (settings.KeepTally)
        result.Tally = TallyFor(board.Borders().Cols(), board.Borders().Rows());
    // The generator is the one the board was made with and goes on from where that left it. A
    // fresh one from the same seed would repeat the draws already spent on making the board.
    const HeadlessEnd end = RunHeadless(
        HeadlessProgram(program, defaults.StepInterval), defaults.StepInterval, headless, random,
        settings, result.Reachable,
        [&](std::int64_t length, std::int64_t steps) {
            return ReplayForLoopStart(program, settings, seed, length, steps);
        },
        watch, result.Tally ? &*result.Tally : nullptr);
    result.Outcome = end.Outcome;
    result.Steps = end.Steps;
    result.SimulatedMs = end.ClockMs;
    result.StepsToClean = end.StepsToClean;
    result.MsToClean = end.MsToClean;
    if (end.Outcome == RunEnd::Error)
        result.Message = ExceptionMessage(program.Decoded(end.FailedSlot).Error);
    if (end.LoopStart) {
        result.LoopStart = end.LoopStart;
        result.LoopLength = end.LoopLength;
        result.Message = LoopMessage(*end.LoopStart, *end.LoopLength);
    }
    result.Marked = headless.Marked;
    // The headless run leaves the board itself untouched, so this description is still that of the
    // start; the headless board turns it into that of the end.
    if (settings.KeepEndBoard)
        result.EndBoard = headless.Describe(board.Describe());
    return result;
}

}  // namespace

BoardResult RunOnBoard(const ProgramStore& program, const BoardRunSettings& settings,
                       std::uint32_t seed, const std::function<void(const TraceLine&)>& trace,
                       RunWatch watch) {
    if (!trace && !settings.Draw) {
        SplitMixRandom random(seed);
        Board board(random);
        board.SetDrawing(false);
        PrepareBoard(board, settings);
        // Without a robot on the board the run falls through to RunWatched, which makes generator
        // and board anew from the seed, so nothing used up here carries over.
        if (board.RobotCell())
            return RunUnwatched(program, settings, seed, random, board, watch);
    }
    return RunWatched(program, settings, seed, trace, watch);
}

namespace {

// Counts a visit of the cell the robot stands on, when the run keeps a tally and it stands on
// one.
void CountVisit(BoardResult& result, const std::optional<Cell>& stood) {
    if (result.Tally && stood) {
        ++result.Tally->Visits[static_cast<std::size_t>(stood->Col) *
                                   static_cast<std::size_t>(result.Tally->Rows) +
                               static_cast<std::size_t>(stood->Row)];
    }
}

// How the step just run ends the run, if it does; the first step with every reachable cell
// marked is noted on the way.
std::optional<RunEnd> EndAfterStep(const StepResult& step, const Board& board,
                                   const BoardRunSettings& settings, BoardResult& result) {
    if (step.Failed()) {
        result.Message = step.ErrorMessage();
        return RunEnd::Error;
    }
    if (step.End == StepEnd::Crashed)
        return RunEnd::Crashed;
    if (!result.StepsToClean && board.MarkedCellCount() == result.Reachable) {
        result.StepsToClean = result.Steps;
        result.MsToClean = result.SimulatedMs;
    }
    if (step.End == StepEnd::Halted)
        return RunEnd::Halted;
    if (settings.UntilClean && result.StepsToClean)
        return RunEnd::Clean;
    return std::nullopt;
}

// What the result says of the board after the run.
void DescribeEnd(BoardResult& result, Board& board, const BoardRunSettings& settings,
                 RunWatch watch) {
    if (watch.StepsDone)
        watch.StepsDone->store(result.Steps, std::memory_order_relaxed);
    result.Marked = board.MarkedCellCount();
    if (settings.KeepEndBoard)
        result.EndBoard = board.Describe();
    if (settings.Draw)
        result.Picture = std::move(board.Picture());
}

}  // namespace

BoardResult RunWatched(const ProgramStore& program, const BoardRunSettings& settings,
                       std::uint32_t seed, const std::function<void(const TraceLine&)>& trace,
                       RunWatch watch) {
    SplitMixRandom random(seed);
    Board board(random);
    board.SetDrawing(settings.Draw);
    PrepareBoard(board, settings);

    ProgramState state;
    state.Store = program;
    ManualTimer timer;  // time passes only on the run's own clock
    RunControl run(state, board, timer, nullptr);

    BoardResult result;
    DescribeStart(result, board, settings, seed);

    // As "Start" does: slot 0 first, one step interval from now.
    run.Begin();
    const bool pictures = settings.Draw && settings.OnPicture;
    if (pictures)
        settings.OnPicture(board.Picture(), board.Picture().TakeDirtyRect(), 0, timer.Interval());
    LoopFinder loops;
    if (settings.LoopCheck)
        loops.Begin(board, state.ProgramCounter);
    if (settings.KeepTally)
        result.Tally = TallyFor(board.Borders().Cols(), board.Borders().Rows());
    // Where the robot stands, or last stood before a crash took it off the board.
    std::optional<Cell> stood = board.RobotCell();
    constexpr std::int64_t kProgressEvery = 1 << 16;
    while (true) {
        if (run.StepsRun() >= settings.MaxSteps) {
            result.Outcome = RunEnd::StepLimit;
            break;
        }
        if (watch.Stop && watch.Stop->Requested()) {
            result.Outcome = RunEnd::Interrupted;
            break;
        }
        if (result.Tally && ProgramStore::IsSlot(state.ProgramCounter))
            ++result.Tally->SlotRuns[static_cast<std::size_t>(state.ProgramCounter)];
        CountVisit(result, stood);
        const StepResult& step = *run.Tick();
        if (const std::optional<Cell> cell = board.RobotCell())
            stood = cell;
        result.Steps = run.StepsRun();
        result.SimulatedMs = run.ClockMs();
        if (watch.StepsDone && result.Steps % kProgressEvery == 0)
            watch.StepsDone->store(result.Steps, std::memory_order_relaxed);
        if (trace) {
            const RobotState& robot = board.Robot();
            trace(TraceLine{result.Steps, step.Slot, state.Store.Slot(step.Slot), robot.Col,
                            robot.Row, robot.Heading, step.Next, *step.Period,
                            step.ErrorMessage()});
        }
        if (pictures)
            settings.OnPicture(board.Picture(), board.Picture().TakeDirtyRect(), result.Steps,
                               *step.Period);
        if (const std::optional<RunEnd> end = EndAfterStep(step, board, settings, result)) {
            result.Outcome = *end;
            break;
        }
        if (const std::optional<std::int64_t> length = loops.Observe(board, state.ProgramCounter)) {
            if (const std::optional<std::int64_t> start =
                    ReplayForLoopStart(program, settings, seed, *length, result.Steps)) {
                result.Outcome = RunEnd::EndlessLoop;
                result.LoopStart = *start;
                result.LoopLength = *length;
                result.Message = LoopMessage(*start, *length);
                break;
            }
        }
    }
    CountVisit(result, stood);  // where the run left it
    DescribeEnd(result, board, settings, watch);
    return result;
}

}  // namespace robotsim
