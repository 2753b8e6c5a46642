/*
 * Supports finding loops in a run: it takes snapshots for the cycle finder, and replays two copies
 * of the run to confirm a candidate and find where the loop begins. The replay steps both copies
 * in place, so they do not keep their starting state.
 */
#include "program/loop_finder.h"

#include "program/stepper.h"

namespace robotsim {
namespace {

bool WentOn(Board& board, ProgramState& program) {
    Stepper stepper(program, board);
    StepResult result;
    stepper.ExecuteStep(program.ProgramCounter, result);
    if (result.End != StepEnd::WentOn)
        return false;
    program.ProgramCounter = result.Next;
    return true;
}

// The full clean map is compared last, after the cheap checks, and settles what an equal hash
// cannot.
bool SameState(const Board& a, const ProgramState& pa, const Board& b, const ProgramState& pb) {
    const RobotState& ra = a.Robot();
    const RobotState& rb = b.Robot();
    return pa.ProgramCounter == pb.ProgramCounter && ra.Col == rb.Col && ra.Row == rb.Row &&
           ra.Heading == rb.Heading && a.CoinFlips() == b.CoinFlips() &&
           a.MarksHash() == b.MarksHash() && ra.CleanMap == rb.CleanMap;
}

}  // namespace

RunPoint PointOf(const Board& board, std::int32_t counter) {
    const RobotState& robot = board.Robot();
    return RunPoint{robot.Col,         robot.Row,         robot.Heading,   counter,
                    board.CoinFlips(), board.MarksHash(), board.Revision()};
}

void LoopFinder::Begin(const Board& board, std::int32_t counter) {
    tortoise_ = PointOf(board, counter);
    // Length starts at 1 because the first Observe comes one step after this point.
    power_ = 1;
    length_ = 1;
    begun_ = true;
}

std::optional<std::int64_t> FindLoopStart(Board& first, ProgramState& firstProgram, Board& ahead,
                                          ProgramState& aheadProgram, std::int64_t length,
                                          std::int64_t within) {
    for (std::int64_t k = 0; k < length; ++k) {
        if (!WentOn(ahead, aheadProgram))
            return std::nullopt;
    }
    // With two steps before a loop of three, the copies stand at steps 0 and 3, then 1 and 4, then
    // 2 and 5, which match: the result is 2.
    for (std::int64_t start = 0; start <= within; ++start) {
        if (SameState(first, firstProgram, ahead, aheadProgram))
            return start;
        if (!WentOn(first, firstProgram) || !WentOn(ahead, aheadProgram))
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace robotsim
