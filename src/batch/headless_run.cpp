/*
 * Compiles a program and a board into flat tables, runs the one on the other in a single loop, and
 * can describe the board left behind. HeadlessProgram settles each slot's targets and period
 * beforehand, so the loop decodes nothing. RunLoop works on local copies of the robot, the mark
 * count, the hash and the coin flips and writes them back at its one exit; until then those fields
 * of the board are out of date, while the marks and the crash flag change in place.
 */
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

// The loop, made twice: a run that keeps no tally pays nothing for the counting.
template <bool kTally>
HeadlessEnd RunLoop(const HeadlessProgram& program, std::int32_t stepInterval, HeadlessBoard& board,
                    SplitMixRandom& random, const BoardRunSettings& settings,
                    std::int32_t reachable, const LoopConfirmation& confirm, RunWatch watch,
                    RunTally* tally) {
    // One step ahead in each heading, North, East, South, West.
    const std::array<std::int32_t, 4> ahead{-1, board.Rows, 1, -board.Rows};
    // The pointers hold because the loop writes into the vectors but never resizes them.
    std::uint8_t* const walls = board.Walls.data();
    std::uint8_t* const marks = board.Marks.data();
    std::int32_t robot = board.RobotCell;
    std::int32_t heading = board.RobotHeading;
    std::int32_t marked = board.Marked;
    std::uint64_t hash = board.MarksHash;
    std::int64_t flips = board.CoinFlips;
    const std::int64_t maxSteps = settings.MaxSteps;
    const bool untilClean = settings.UntilClean;

    HeadlessEnd end;
    std::int32_t counter = 0;
    std::uint32_t period = static_cast<std::uint32_t>(stepInterval);
    std::int64_t steps = 0;
    std::int64_t clock = 0;
    bool clean = false;
    bool stopClean = false;  // clean, and the run ends when it is
    // Whether the marks may have become all the reachable cells: at the start, and after a
    // new mark. Nothing else adds one.
    bool cleanDue = true;

    // Brent's cycle finder, as the run control's loop finder runs it.
    bool watching = settings.LoopCheck;
    // The point waits while the run moves on, and length counts the steps since it was set. When
    // length reaches power, the point moves to where the run stands and power doubles, so it is
    // set after steps 1, 3, 7, 15 and so on, until it lies in the cycle and waits long enough to
    // meet the run again.
    LoopPoint tortoise{flips, hash, counter, robot, heading};
    std::int64_t power = 1;
    std::int64_t length = 1;

    // The stop and the progress are looked at once a stretch of steps, which takes a few
    // microseconds, and not at every step.
    constexpr std::int64_t kStretch = 1 << 10;
    constexpr std::int64_t kProgressEvery = 1 << 16;
    // A wall's bit is numbered as its heading: East, heading 1, tests the value 2. The Side
    // constants must keep to this.
    const auto open = [&] { return (walls[robot] & (1 << heading)) == 0; };
    while (true) {
        if (steps >= maxSteps) {
            end.Outcome = RunEnd::StepLimit;
            break;
        }
        if (watch.Stop && watch.Stop->Requested()) {
            end.Outcome = RunEnd::Interrupted;
            break;
        }
        // Stretches start at multiples of 1,024, so a stretch start can fall exactly on a multiple
        // of 65,536.
        if (watch.StepsDone && steps % kProgressEvery == 0)
            watch.StepsDone->store(steps, std::memory_order_relaxed);
        const std::int64_t stretchEnd = std::min(maxSteps, steps + kStretch);
        while (steps < stretchEnd) {
            if constexpr (kTally) {
                // Counted before the step acts, so a step that fails or crashes is in the tally
                // too.
                ++tally->SlotRuns[static_cast<std::size_t>(counter)];
                ++tally->Visits[static_cast<std::size_t>(robot)];
            }
            // The clock adds the period set by the step before, not by this one. With an interval
            // of 100, a quick first instruction ends at 100 and the second step at 100 plus
            // kQuickPeriod. A skip leaves the period as it was.
            clock += period;
            ++steps;
            const HeadlessSlot& slot = program.At(counter);
            std::int32_t next = slot.Next;
            if (slot.Op > HeadlessOp::Fail)
                period = slot.Period;
            switch (slot.Op) {
                case HeadlessOp::Skip:
                case HeadlessOp::Nothing:
                    break;
                case HeadlessOp::Fail:
                    end.Outcome = RunEnd::Error;
                    end.FailedSlot = counter;
                    goto ended;
                case HeadlessOp::Go:
                    if (!open()) {
                        board.Crashed = true;
                        end.Outcome = RunEnd::Crashed;
                        goto ended;
                    }
                    robot += ahead[static_cast<std::size_t>(heading)];
                    break;
                case HeadlessOp::Left:
                    // Adding 3 turns back by one without going below zero: North, 0, becomes West,
                    // 3.
                    heading = (heading + 3) & 3;
                    break;
                case HeadlessOp::Right:
                    heading = (heading + 1) & 3;
                    break;
                case HeadlessOp::Clean:
                    // The key may go into the hash only for a new mark, since a second XOR would
                    // take it out again. The order of marking does not matter to the hash.
                    if (marks[robot] == 0) {
                        marks[robot] = 1;
                        ++marked;
                        hash ^= MarkKey(robot / board.Rows, robot % board.Rows);
                        cleanDue = true;
                    }
                    break;
                case HeadlessOp::Reset:
                    std::fill(board.Marks.begin(), board.Marks.end(), std::uint8_t{0});
                    marked = 0;
                    hash = 0;
                    break;
                case HeadlessOp::Can:
                    next = open() ? slot.First : slot.Second;
                    break;
                case HeadlessOp::CanGo:
                    if (open()) {
                        robot += ahead[static_cast<std::size_t>(heading)];
                        next = slot.First;
                    } else {
                        next = slot.Second;
                    }
                    break;
                case HeadlessOp::Been:
                    next = marks[robot] != 0 ? slot.First : slot.Second;
                    break;
                case HeadlessOp::Rnd:
                    ++flips;
                    next = random.Next() % 2 == 0 ? slot.First : slot.Second;
                    break;
                case HeadlessOp::Done:
                    // Asks for a mark on every cell, unlike the clean check below: with 25 cells,
                    // of which just the 20 reachable ones are marked, the run is clean but Done
                    // takes its second target.
                    next = marked == board.Cells ? slot.First : slot.Second;
                    break;
            }
            // A board clean from the start is noticed after the first step at the earliest. The
            // first time is kept: a later Reset does not clear it.
            if (cleanDue) {
                cleanDue = false;
                if (!clean && marked == reachable) {
                    clean = true;
                    stopClean = untilClean;
                    end.StepsToClean = steps;
                    end.MsToClean = clock;
                }
            }
            // Tested before stopClean, so a step that marks the last cell and also halts ends as
            // Halted, with StepsToClean set all the same.
            if (next == kHalted) {
                end.Outcome = RunEnd::Halted;
                goto ended;
            }
            if (stopClean) {
                end.Outcome = RunEnd::Clean;
                goto ended;
            }
            counter = next;
            if (watching) {
                if (tortoise.CoinFlips == flips && tortoise.MarksHash == hash &&
                    IsAt(tortoise, flips, hash, counter, robot, heading)) [[unlikely]] {
                    // The finder asks for confirmation once; after a wrong suspicion it stays off,
                    // and the run goes on to another end, at the latest the step limit.
                    watching = false;
                    if (const std::optional<std::int64_t> start = confirm(length, steps)) {
                        end.Outcome = RunEnd::EndlessLoop;
                        end.LoopStart = *start;
                        end.LoopLength = length;
                        goto ended;
                    }
                } else {
                    if (power == length) {
                        tortoise = LoopPoint{flips, hash, counter, robot, heading};
                        power *= 2;
                        length = 0;
                    }
                    ++length;
                }
            }
        }
    }
ended:
    if constexpr (kTally)
        ++tally->Visits[static_cast<std::size_t>(robot)];  // where the run left it
    end.Steps = steps;
    end.ClockMs = clock;
    board.RobotCell = robot;
    board.RobotHeading = heading;
    board.Marked = marked;
    board.MarksHash = hash;
    board.CoinFlips = flips;
    // The loop stores progress only now and then, so the final count is stored here.
    if (watch.StepsDone)
        watch.StepsDone->store(steps, std::memory_order_relaxed);
    return end;
}

}  // namespace

HeadlessEnd RunHeadless(const HeadlessProgram& program, std::int32_t stepInterval,
                        HeadlessBoard& board, SplitMixRandom& random,
                        const BoardRunSettings& settings, std::int32_t reachable,
                        const LoopConfirmation& confirm, RunWatch watch, RunTally* tally) {
    if (tally) {
        return RunLoop<true>(program, stepInterval, board, random, settings, reachable, confirm,
                             watch, tally);
    }
    return RunLoop<false>(program, stepInterval, board, random, settings, reachable, confirm, watch,
                          nullptr);
}

}  // namespace robotsim
