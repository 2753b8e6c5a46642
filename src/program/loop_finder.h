#pragma once

#include <cstdint>
#include <optional>

#include "program/program_state.h"
#include "world/board.h"

namespace robotsim {

// Where a run stands, as far as its next steps go: the robot, the slot that runs next, the
// coin flips made so far, the marks by their hash, and the board's revision. Two points of one
// run that are equal, with the same marks, are the same state: the steps after both are the
// same, forever.
struct RunPoint {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    std::int32_t Heading = 0;
    std::int32_t Counter = 0;
    std::int64_t CoinFlips = 0;
    std::uint64_t MarksHash = 0;
    std::uint64_t Revision = 0;
    friend bool operator==(const RunPoint&, const RunPoint&) = default;
};

RunPoint PointOf(const Board& board, std::int32_t counter);

// Whether the run stands at the point, without making a point of where it stands: the coin
// flips and the marks tell most points apart first.
inline bool IsAt(const RunPoint& point, const Board& board, std::int32_t counter) {
    const RobotState& robot = board.Robot();
    return point.CoinFlips == board.CoinFlips() && point.MarksHash == board.MarksHash() &&
           point.Counter == counter && point.Col == robot.Col && point.Row == robot.Row &&
           point.Heading == robot.Heading && point.Revision == board.Revision();
}

// Tells, at a small constant cost a step, when a run comes back to a point it stood at before:
// Brent's cycle finder over the run's points, with the tortoise moved to the hare's point each
// time the stretch since it reaches the next power of two. What it finds is the loop's length;
// a match of the marks' hash is a candidate, which the caller confirms by replaying the run
// (see FindLoopStart), since two different sets of marks may, very rarely, share a hash.
class LoopFinder {
  public:
    // From the point where the run stands now.
    void Begin(const Board& board, std::int32_t counter);
    // After each step that went on: the loop's length the first time the run is back at the
    // tortoise's point. Defined here, for a run's loop to have it inline: it runs every step.
    std::optional<std::int64_t> Observe(const Board& board, std::int32_t counter) {
        if (!begun_)
            return std::nullopt;
        if (IsAt(tortoise_, board, counter)) {
            begun_ = false;
            return length_;
        }
        if (power_ == length_) {
            tortoise_ = PointOf(board, counter);
            power_ *= 2;
            length_ = 0;
        }
        ++length_;
        return std::nullopt;
    }
    bool Begun() const { return begun_; }
    void Stop() { begun_ = false; }

  private:
    bool begun_ = false;
    RunPoint tortoise_;
    std::int64_t power_ = 1;
    std::int64_t length_ = 1;
};

// Two copies of a run at the same point, each with its board (drawing off) and program, one
// to be stepped `length` steps ahead of the other: steps them until they stand at the same
// point with the same marks, and gives how many steps that took from the first one's start,
// which is where the loop begins. Nothing when they do not meet within `within` steps (the
// finder's candidate was a hash collision) or a step does not go on.
std::optional<std::int64_t> FindLoopStart(Board& first, ProgramState& firstProgram, Board& ahead,
                                          ProgramState& aheadProgram, std::int64_t length,
                                          std::int64_t within);

}  // namespace robotsim
