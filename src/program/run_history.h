#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "program/program_store.h"
#include "program/run_state.h"
#include "program/step_result.h"
#include "raster/canvas.h"
#include "raster/picture_difference.h"
#include "runtime/random_source.h"
#include "world/board_description.h"

namespace robotsim {

class Board;

// The whole state of a run after one of its steps: the board (walls, robot, marks), the slot
// that runs next, the speed, the run's clock and step count, the timer's period, the random
// source and its count of flips, and the last step. The program's store is not in it: it does
// not change during a run.
struct RunCheckpoint {
    std::int64_t Step = 0;
    BoardDescription Board;
    // Where the picture differed from one drawn afresh from Board, when the run was drawn;
    // checkpoints in a row with the same traces share them.
    std::shared_ptr<const PictureDifference> Picture;
    std::shared_ptr<const RandomSource> Random;
    std::int64_t CoinFlips = 0;
    std::int32_t Counter = 0;
    std::int32_t StepInterval = 0;
    std::uint32_t TimerInterval = 0;
    std::int64_t ClockMs = 0;
    RunState State = RunState::Paused;
    StepResult LastStep;
    // Taken right after a change from outside the run (a new or edited board, Reset, a speed
    // change): replaying never crosses it, and it is never thinned away.
    bool Outside = false;
};

// A run's checkpoints, from which any step it has made can be made again: the nearest
// checkpoint at or before it, then the deterministic steps from there. A checkpoint is due
// every Interval() steps; when there are more than kMaxCheckpoints, every other one goes
// (those after outside changes stay) and the interval doubles, so memory stays bounded for
// any length of run while a replay stays at most one interval long.
class RunHistory {
  public:
    static constexpr std::size_t kMaxCheckpoints = 1024;
    static constexpr std::int64_t kFirstInterval = 64;

    void Clear();
    bool Empty() const { return checkpoints_.empty(); }
    bool Due(std::int64_t step) const { return step % interval_ == 0; }
    void Add(RunCheckpoint checkpoint);
    // Forgets what came after a step, when the run goes on otherwise from there.
    void ForgetAfter(std::int64_t step);
    // The last checkpoint at or before the step (of those at one step, the last taken).
    const RunCheckpoint* At(std::int64_t step) const;
    // The furthest step the run has reached since its start (or since it went on otherwise).
    std::int64_t Furthest() const { return furthest_; }
    void Reached(std::int64_t step) { furthest_ = std::max(furthest_, step); }
    std::int64_t Interval() const { return interval_; }
    // The step of the last checkpoint; new ones come only after it.
    std::int64_t LastCheckpointStep() const {
        return checkpoints_.empty() ? -1 : checkpoints_.back().Step;
    }
    std::size_t Count() const { return checkpoints_.size(); }
    const std::vector<RunCheckpoint>& Checkpoints() const { return checkpoints_; }
    // The memory the checkpoints hold, in bytes.
    std::size_t Bytes() const;

  private:
    void Thin();

    std::vector<RunCheckpoint> checkpoints_;  // in step order
    std::int64_t interval_ = kFirstInterval;
    std::int64_t furthest_ = 0;
};

// Makes the board what it was at the checkpoint, its picture included.
void RestoreBoard(Board& board, const RunCheckpoint& checkpoint);

// What "Save animation…" says before any run.
inline constexpr const char* kNoRunToSave =
    "There is no run to save yet: press \"Start\", then save its animation";

// Makes a run's steps again from its history, on a board of its own with drawing on, from
// step 0 to upTo (at most the furthest step reached): calls frame with the picture after each
// step (step 0: right after "Start") and the period until the next one. Changes from outside
// are taken from their checkpoints, at the steps they came after, as the run met them.
void ReplayPictures(const RunHistory& history, const ProgramStore& store, std::int64_t upTo,
                    const std::function<void(const Canvas& picture, std::int64_t step,
                                             std::uint32_t periodMs)>& frame);

}  // namespace robotsim
