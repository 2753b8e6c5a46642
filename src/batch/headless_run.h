#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "batch/board_run.h"
#include "program/program_store.h"
#include "program/run_end.h"
#include "runtime/random_source.h"
#include "world/board.h"
#include "world/board_description.h"

namespace robotsim {

// A run that nobody watches, as plain data: the program's slots compiled into a table, the
// board's walls and marks in flat arrays, and one loop that dispatches on the table. It does
// exactly what the run control does with a board whose drawing is off, step for step and
// result for result (a test holds it to that over random programs and boards), in a few
// nanoseconds a step instead of the general path's calls, checks and optional results.

// What a slot does in the loop: a stretch of empty slots to skip, a text that fails when it
// runs, a name that does nothing, or one of the instructions, in the order of InstructionOp.
enum class HeadlessOp : std::uint8_t {
    Skip,
    Fail,
    Nothing,
    Go,
    Left,
    Right,
    Clean,
    Reset,
    Can,
    CanGo,
    Been,
    Rnd,
    Done
};

// One slot compiled: what it does, where the run goes on after it (the next slot, or the
// next filled one for a skip, kHalted past the end) or, for a test, to each target, and the
// period until the next step for one that runs.
struct HeadlessSlot {
    HeadlessOp Op = HeadlessOp::Skip;
    std::int32_t Next = kHalted;
    std::int32_t First = kHalted;
    std::int32_t Second = kHalted;
    std::uint32_t Period = 0;
};

class HeadlessProgram {
  public:
    HeadlessProgram(const ProgramStore& store, std::int32_t stepInterval);
    const HeadlessSlot& At(std::int32_t slot) const {
        return slots_[static_cast<std::size_t>(slot)];
    }

  private:
    std::array<HeadlessSlot, ProgramStore::kSlotCount> slots_;
};

// The board as the loop needs it: for each cell (column first, as the board stores them) its
// walls and its mark, the robot's cell and heading, and the marks' count and hash.
class HeadlessBoard {
  public:
    // From a board whose robot stands on it.
    explicit HeadlessBoard(const Board& board);
    // The board as the run left it, on the description of the board it started from.
    BoardDescription Describe(BoardDescription start) const;

    std::int32_t Rows = 0;
    std::int32_t Cells = 0;
    std::vector<std::uint8_t> Walls;
    std::vector<std::uint8_t> Marks;
    std::int32_t RobotCell = 0;  // the cell's index, col * Rows + row
    std::int32_t RobotHeading = 0;
    bool Crashed = false;
    std::int32_t Marked = 0;
    std::uint64_t MarksHash = 0;
    std::int64_t CoinFlips = 0;
};

// How the loop ended and what it counted: the same as a board run's result for these.
struct HeadlessEnd {
    RunEnd Outcome = RunEnd::Halted;
    std::int64_t Steps = 0;
    std::int64_t ClockMs = 0;
    std::optional<std::int64_t> StepsToClean;
    std::optional<std::int64_t> MsToClean;
    std::int32_t FailedSlot = 0;  // for an error: the slot whose text failed
    std::optional<std::int64_t> LoopStart;
    std::optional<std::int64_t> LoopLength;
};

// Where a loop of the given length that the finder suspects after the given steps begins, or
// nothing when the suspicion was wrong (a collision of the marks' hash).
using LoopConfirmation =
    std::function<std::optional<std::int64_t>(std::int64_t length, std::int64_t steps)>;

// Runs from slot 0 as a board run does, with its limits, its loop check and its watch; the
// random source is the one the board was made from, and draws the run's coin flips. A tally,
// sized for the board, counts the slots run and the cells stood on.
HeadlessEnd RunHeadless(const HeadlessProgram& program, std::int32_t stepInterval,
                        HeadlessBoard& board, SplitMixRandom& random,
                        const BoardRunSettings& settings, std::int32_t reachable,
                        const LoopConfirmation& confirm, RunWatch watch, RunTally* tally = nullptr);

}  // namespace robotsim
