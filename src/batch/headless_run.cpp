#include "batch/headless_run.h"

#include <algorithm>

#include "program/program_state.h"
#include "program/stepper.h"

namespace robotsim {
namespace {

// The instructions follow the three other ops in the order of InstructionOp, so an
// instruction's op is its InstructionOp moved past them.
constexpr auto kFirstInstructionOp = static_cast<int>(HeadlessOp::Go);
// Go is 3 and Done is 12, so InstructionOp::Done must be 9. Only this distance is checked: the
// instructions between must be kept in the same order in both enums by hand.
static_assert(static_cast<int>(HeadlessOp::Done) - kFirstInstructionOp ==
              static_cast<int>(InstructionOp::Done));

HeadlessOp OpOf(InstructionOp op) {
    return static_cast<HeadlessOp>(kFirstInstructionOp + static_cast<int>(op));
}

// A counter the step goes on at: a slot, or kHalted for anything else, as the stepper says.
std::int32_t GoOnAt(std::int32_t next) {
    return ProgramStore::IsSlot(next) ? next : kHalted;
}

// Where a run stands as the loop finder compares it: as the run control's finder does, less
// the board's revision, which nothing in a headless run changes.
struct LoopPoint {
    // Each Rnd raises the count, so a cycle that flips a coin never compares equal and is not
    // taken for an endless loop.
    std::int64_t CoinFlips = 0;
    std::uint64_t MarksHash = 0;
    std::int32_t Counter = 0;
    std::int32_t Cell = 0;
    std::int32_t Facing = 0;
};

// Whether the run stands at the point; the coin flips and the marks tell most points apart
// first, without a point made of where it stands.
bool IsAt(const LoopPoint& point, std::int64_t flips, std::uint64_t hash, std::int32_t counter,
          std::int32_t cell, std::int32_t facing) {
    return point.CoinFlips == flips && point.MarksHash == hash && point.Counter == counter &&
           point.Cell == cell && point.Facing == facing;
}

}  // namespace

HeadlessProgram::HeadlessProgram(const ProgramStore& store, std::int32_t stepInterval) {
    for (std::int32_t s = 0; s < ProgramStore::kSlotCount; ++s) {
        const DecodedInstruction& decoded = store.Decoded(s);
        HeadlessSlot& slot = slots_[static_cast<std::size_t>(s)];
        // The last slot has no successor, so GoOnAt gives kHalted and the run ends after it.
        slot.Next = GoOnAt(s + 1);
        if (decoded.Empty) {
            slot.Op = HeadlessOp::Skip;
            slot.Next = NextFilledSlot(store, s);
            continue;
        }
        if (decoded.Error) {
            slot.Op = HeadlessOp::Fail;
            continue;
        }
        const InstructionKind* kind = decoded.Kind;
        slot.Op = kind ? OpOf(kind->Op) : HeadlessOp::Nothing;
        // A name without a kind still takes the normal interval. Skip and Fail keep a period of 0,
        // which the loop does not read, as it takes a period only from ops above Fail.
        slot.Period = kind && kind->Quick ? kQuickPeriod : static_cast<std::uint32_t>(stepInterval);
        if (kind && kind->Conditional) {
            slot.First = GoOnAt(decoded.First);
            slot.Second = GoOnAt(decoded.Second);
        }
    }
}

HeadlessBoard::HeadlessBoard(const Board& board) {
    const BorderMap& borders = board.Borders();
    const CellMatrix& marks = board.Robot().CleanMap;
    const std::int32_t cols = borders.Cols();
    Rows = borders.Rows();
    Cells = cols * Rows;
    Walls.resize(static_cast<std::size_t>(Cells));
    Marks.resize(static_cast<std::size_t>(Cells));
    for (std::int32_t c = 0; c < cols; ++c) {
        for (std::int32_t r = 0; r < Rows; ++r) {
            // The frame closes every board; set on the edges here too, no step can leave it.
            std::int32_t walls = borders.At(c, r);
            walls |= r == 0 ? SideNorth : 0;
            walls |= c == cols - 1 ? SideEast : 0;
            walls |= r == Rows - 1 ? SideSouth : 0;
            walls |= c == 0 ? SideWest : 0;
            // With 5 rows, column 2 and row 3 give cell 13; its neighbours are 12 to the north, 18
            // to the east, 14 to the south and 8 to the west, the offsets RunLoop steps by.
            const auto index = static_cast<std::size_t>(c) * static_cast<std::size_t>(Rows) +
                               static_cast<std::size_t>(r);
            Walls[index] = static_cast<std::uint8_t>(walls);
            Marks[index] = marks.At(c, r) != 0 ? 1 : 0;
        }
    }
    const RobotState& robot = board.Robot();
    RobotCell = robot.Col * Rows + robot.Row;
    RobotHeading = robot.Heading;
    Marked = board.MarkedCellCount();
    MarksHash = board.MarksHash();
    CoinFlips = board.CoinFlips();
}

BoardDescription HeadlessBoard::Describe(BoardDescription start) const {
    for (std::int32_t i = 0; i < Cells; ++i)
        start.Marks.At(i / Rows, i % Rows) = Marks[static_cast<std::size_t>(i)];
    // The description still holds the robot's starting cell, so it is cleared first and set again
    // only for a robot that did not crash.
    start.Robot.reset();
    start.RobotHeading = Heading::North();
    if (!Crashed) {
        start.Robot = Cell{RobotCell / Rows, RobotCell % Rows};
        start.RobotHeading = *Heading::FromValue(RobotHeading);
    }
    return start;
}

namespace {

// A step's end of the run, beside the counters it goes on at and kHalted.
constexpr std::int32_t kStepFailed = kHalted - 1;
constexpr std::int32_t kStepCrashed = kHalted - 2;

// The board's cells as the loop reads them, and one step ahead in each heading (North, East,
// South, West).
struct LoopGrid {
    explicit LoopGrid(HeadlessBoard& board)
        : Walls(board.Walls.data()),
          Marks(board.Marks.data()),
          Rows(board.Rows),
          Cells(board.Cells),
          Ahead{-1, board.Rows, 1, -board.Rows} {}
    std::uint8_t* Walls;
    std::uint8_t* Marks;
    std::int32_t Rows;
    std::int32_t Cells;
    std::array<std::int32_t, 4> Ahead;
};

// What the loop changes as it goes; its steps are inlined, so that all of it stays in
// registers.
struct Walk {
    std::int32_t Robot;
    std::int32_t Heading;
    std::int32_t Marked;
    std::uint64_t Hash;
    std::int64_t Flips;
    std::uint32_t Period;
    std::int32_t Counter = 0;
    std::int64_t Steps = 0;
    std::int64_t Clock = 0;
    // Whether the marks may have become all the reachable cells: at the start, and after a
    // new mark. Nothing else adds one.
    bool CleanDue = true;

    bool Open(const LoopGrid& grid) const { return (grid.Walls[Robot] & (1 << Heading)) == 0; }
    void Go(const LoopGrid& grid) { Robot += grid.Ahead[static_cast<std::size_t>(Heading)]; }
    LoopPoint Point() const { return LoopPoint{Flips, Hash, Counter, Robot, Heading}; }
};

// One slot's op: the counter the run goes on at, kHalted, kStepFailed or kStepCrashed.
[[gnu::always_inline]] inline std::int32_t StepOp(const HeadlessSlot& slot, Walk& walk,
                                                  const LoopGrid& grid, SplitMixRandom& random) {
    const auto pick = [&slot](bool condition) { return condition ? slot.First : slot.Second; };
    switch (slot.Op) {
        case HeadlessOp::Skip:
        case HeadlessOp::Nothing:
            return slot.Next;
        case HeadlessOp::Fail:
            return kStepFailed;
        case HeadlessOp::Go:
            if (!walk.Open(grid))
                return kStepCrashed;
            walk.Go(grid);
            return slot.Next;
        case HeadlessOp::Left:
            walk.Heading = (walk.Heading + 3) & 3;
            return slot.Next;
        case HeadlessOp::Right:
            walk.Heading = (walk.Heading + 1) & 3;
            return slot.Next;
        case HeadlessOp::Clean:
            if (grid.Marks[walk.Robot] == 0) {
                grid.Marks[walk.Robot] = 1;
                ++walk.Marked;
                walk.Hash ^= MarkKey(walk.Robot / grid.Rows, walk.Robot % grid.Rows);
                walk.CleanDue = true;
            }
            return slot.Next;
        case HeadlessOp::Reset:
            std::fill(grid.Marks, grid.Marks + grid.Cells, std::uint8_t{0});
            walk.Marked = 0;
            walk.Hash = 0;
            return slot.Next;
        case HeadlessOp::Can:
            return pick(walk.Open(grid));
        case HeadlessOp::CanGo: {
            const bool open = walk.Open(grid);
            if (open)
                walk.Go(grid);
            return pick(open);
        }
        case HeadlessOp::Been:
            return pick(grid.Marks[walk.Robot] != 0);
        case HeadlessOp::Rnd:
            ++walk.Flips;
            return pick(random.Next() % 2 == 0);
        case HeadlessOp::Done:
            return pick(walk.Marked == grid.Cells);
    }
    return slot.Next;
}

// Brent's cycle finder, as the run control's loop finder runs it.
struct LoopHunt {
    bool Watching;
    LoopPoint Tortoise;
    std::int64_t Power = 1;
    std::int64_t Length = 1;

    // After a step: whether the run is in an endless loop, which end then says.
    [[gnu::always_inline]] bool Found(const Walk& walk, const LoopConfirmation& confirm,
                                      HeadlessEnd& end) {
        // The coin flips and the marks tell most points apart first.
        if (Tortoise.CoinFlips == walk.Flips && Tortoise.MarksHash == walk.Hash &&
            IsAt(Tortoise, walk.Flips, walk.Hash, walk.Counter, walk.Robot, walk.Heading))
            [[unlikely]] {
            Watching = false;
            const std::optional<std::int64_t> start = confirm(Length, walk.Steps);
            if (start) {
                end.Outcome = RunEnd::EndlessLoop;
                end.LoopStart = *start;
                end.LoopLength = Length;
            }
            return start.has_value();
        }
        if (Power == Length) {
            Tortoise = walk.Point();
            Power *= 2;
            Length = 0;
        }
        ++Length;
        return false;
    }
};

// Before a stretch of steps: whether the run ends at its limit or by a stop, and the progress.
bool EndsBeforeStretch(const Walk& walk, const BoardRunSettings& settings, RunWatch watch,
                       HeadlessEnd& end) {
    constexpr std::int64_t kProgressEvery = 1 << 16;
    if (walk.Steps >= settings.MaxSteps) {
        end.Outcome = RunEnd::StepLimit;
        return true;
    }
    if (watch.Stop && watch.Stop->Requested()) {
        end.Outcome = RunEnd::Interrupted;
        return true;
    }
    if (watch.StepsDone && walk.Steps % kProgressEvery == 0)
        watch.StepsDone->store(walk.Steps, std::memory_order_relaxed);
    return false;
}

// The loop, made twice: a run that keeps no tally pays nothing for the counting. The stop
// and the progress are looked at once a stretch of steps, which takes a few microseconds,
// and not at every step.
template <bool kTally>
HeadlessEnd RunLoop(const HeadlessProgram& program, HeadlessBoard& board, SplitMixRandom& random,
                    const BoardRunSettings& settings, std::int32_t reachable,
                    const LoopConfirmation& confirm, RunWatch watch, RunTally* tally, Walk walk) {
    constexpr std::int64_t kStretch = 1 << 10;
    const LoopGrid grid(board);
    LoopHunt hunt{settings.LoopCheck, walk.Point()};
    HeadlessEnd end;
    bool clean = false;
    while (!EndsBeforeStretch(walk, settings, watch, end)) {
        const std::int64_t stretchEnd = std::min(settings.MaxSteps, walk.Steps + kStretch);
        while (walk.Steps < stretchEnd) {
            if constexpr (kTally) {
                ++tally->SlotRuns[static_cast<std::size_t>(walk.Counter)];
                ++tally->Visits[static_cast<std::size_t>(walk.Robot)];
            }
            walk.Clock += walk.Period;
            ++walk.Steps;
            const HeadlessSlot& slot = program.At(walk.Counter);
            if (slot.Op > HeadlessOp::Fail)
                walk.Period = slot.Period;
            const std::int32_t next = StepOp(slot, walk, grid, random);
            if (next == kStepFailed) {
                end.Outcome = RunEnd::Error;
                end.FailedSlot = walk.Counter;
                goto ended;
            }
            if (next == kStepCrashed) {
                end.Outcome = RunEnd::Crashed;
                board.Crashed = true;
                goto ended;
            }
            if (walk.CleanDue) {
                walk.CleanDue = false;
                if (!clean && walk.Marked == reachable) {
                    clean = true;
                    end.StepsToClean = walk.Steps;
                    end.MsToClean = walk.Clock;
                    if (settings.UntilClean && next != kHalted) {
                        end.Outcome = RunEnd::Clean;
                        goto ended;
                    }
                }
            }
            if (next == kHalted) {
                end.Outcome = RunEnd::Halted;
                goto ended;
            }
            walk.Counter = next;
            if (hunt.Watching && hunt.Found(walk, confirm, end))
                goto ended;
        }
    }
ended:
    if constexpr (kTally)
        ++tally->Visits[static_cast<std::size_t>(walk.Robot)];  // where the run left it
    end.Steps = walk.Steps;
    end.ClockMs = walk.Clock;
    board.RobotCell = walk.Robot;
    board.RobotHeading = walk.Heading;
    board.Marked = walk.Marked;
    board.MarksHash = walk.Hash;
    board.CoinFlips = walk.Flips;
    if (watch.StepsDone)
        watch.StepsDone->store(walk.Steps, std::memory_order_relaxed);
    return end;
}

}  // namespace

HeadlessEnd RunHeadless(const HeadlessProgram& program, std::int32_t stepInterval,
                        HeadlessBoard& board, SplitMixRandom& random,
                        const BoardRunSettings& settings, std::int32_t reachable,
                        const LoopConfirmation& confirm, RunWatch watch, RunTally* tally) {
    const Walk walk{board.RobotCell, board.RobotHeading, board.Marked,
                    board.MarksHash, board.CoinFlips,    static_cast<std::uint32_t>(stepInterval)};
    if (tally)
        return RunLoop<true>(program, board, random, settings, reachable, confirm, watch, tally,
                             walk);
    return RunLoop<false>(program, board, random, settings, reachable, confirm, watch, nullptr,
                          walk);
}

}  // namespace robotsim
