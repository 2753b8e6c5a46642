#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "program/loop_watch.h"
#include "program/program_store.h"
#include "program/run_end.h"
#include "raster/canvas.h"
#include "world/board_description.h"
#include "world/board_limits.h"

namespace robotsim {

// One executed step: the tick's number (from 1), the slot it ran, that slot's text, where the
// robot stands and faces afterwards, the counter for the next tick and the period until it,
// and for a step that failed, its error.
struct TraceLine {
    std::int64_t Step = 0;
    std::int32_t Slot = 0;
    std::string Instruction;
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    std::int32_t Heading = 0;
    std::int32_t Next = 0;
    std::uint32_t Period = 0;
    std::string Error;
};

// Where a run spent its steps: how often each slot ran, and how often the robot stood on each
// cell (at the start and after every step, so the counts add up to the steps plus one), for
// a teacher's coverage and heat maps.
struct RunTally {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::array<std::int64_t, ProgramStore::kSlotCount> SlotRuns{};
    std::vector<std::int64_t> Visits;  // a cell's count at col * Rows + row
    friend bool operator==(const RunTally&, const RunTally&) = default;
};

struct BoardRunSettings {
    std::int32_t Cols = kDefaultCols;
    std::int32_t Rows = kDefaultRows;
    std::int32_t Borders = kDefaultBorderCount;
    std::int64_t MaxSteps = 100000;
    bool UntilClean = false;
    bool Draw = false;  // keep the picture, for a PNG of the final board
    // The board to run on, instead of one generated from the seed; the seed then drives only
    // the coin flips.
    const BoardDescription* Board = nullptr;
    bool KeepStartBoard = false;  // keep the board as the run found it, to save it
    bool KeepEndBoard = false;    // and as it left it, to judge where the robot ended
    bool KeepTally = false;       // count the slots run and the cells stood on
    // End a run that is back at a state it was in before, which can never finish, as an
    // endless loop instead of running on to MaxSteps.
    bool LoopCheck = true;
    // Called with the picture at the start (step 0) and after each step, with the rectangle in
    // which it may differ from the last call's (the whole picture at the start) and the period
    // until the next step, when Draw is on: the frames of an animation.
    std::function<void(const Canvas& picture, const PixelRect& changed, std::int64_t step,
                       std::uint32_t periodMs)>
        OnPicture;
};

// What may watch a run from another thread: the batch's stop, which ends the run within a
// thousand steps (a few microseconds), and the steps done so far, for progress.
struct RunWatch {
    const BatchStop* Stop = nullptr;
    std::atomic<std::int64_t>* StepsDone = nullptr;
};

struct BoardResult {
    std::uint32_t Seed = 0;
    RunEnd Outcome = RunEnd::Halted;
    std::string Message;  // the error of a failed step
    std::int64_t Steps = 0;
    std::int64_t SimulatedMs = 0;
    std::int32_t Marked = 0;
    std::int32_t Reachable = 0;
    std::int32_t Cells = 0;
    // When every reachable cell was first marked, if it ever was.
    std::optional<std::int64_t> StepsToClean;
    std::optional<std::int64_t> MsToClean;
    // For an endless loop: the step after which it repeats itself, and how many steps a round.
    std::optional<std::int64_t> LoopStart;
    std::optional<std::int64_t> LoopLength;
    std::optional<Canvas> Picture;
    std::optional<BoardDescription> StartBoard;
    std::optional<BoardDescription> EndBoard;
    std::optional<RunTally> Tally;
};

// Seeds the random source with seed exactly as the window seeds it from the clock, generates
// one board and runs the loaded program on it as the window's run control does. There is no
// timer: each step's period is added to the run's own clock instead of waited for. A run
// that nobody watches (no trace, no picture) takes a loop of its own, many times as fast.
BoardResult RunOnBoard(const ProgramStore& program, const BoardRunSettings& settings,
                       std::uint32_t seed,
                       const std::function<void(const TraceLine&)>& trace = nullptr,
                       RunWatch watch = {});
// The same run always with the window's run control, step by step: what the fast loop is
// held to.
BoardResult RunWatched(const ProgramStore& program, const BoardRunSettings& settings,
                       std::uint32_t seed,
                       const std::function<void(const TraceLine&)>& trace = nullptr,
                       RunWatch watch = {});

}  // namespace robotsim
