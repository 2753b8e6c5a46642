#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "program/loop_finder.h"
#include "program/program_state.h"
#include "runtime/random_source.h"
#include "world/board.h"
#include "world/board_description.h"

namespace robotsim {

// An endless loop found in a run: the step after which it repeats itself, and how many steps
// a round takes.
struct FoundLoop {
    std::int64_t Start = 0;
    std::int64_t Length = 0;
};

// The learner's sentence of an endless loop: "Since step 1,204 this run repeats itself every
// 36 steps: it will never finish".
std::string LoopNotice(const FoundLoop& loop);
// The runner's shorter one for a board's row: "since step 1204 it repeats itself every 36
// steps".
std::string LoopMessage(std::int64_t start, std::int64_t length);

// Watches a run that someone drives step by step (the window) for an endless loop, at a small
// constant cost a step. It begins at the run's first step, and again whenever the board was
// changed from outside the run since (a new board, an edit) or the run began anew, keeping
// that point (the board, the random source, the program) to replay from once the finder has
// a candidate. What it finds, it keeps until it begins again.
class LoopWatch {
  public:
    // Before a step: stepsRun is the run's count of steps so far.
    void BeforeStep(const Board& board, const ProgramState& program, std::int64_t stepsRun);
    // After a step that went on.
    void AfterStep(const Board& board, const ProgramState& program, std::int64_t stepsRun);
    // The run ended or was reset: nothing to watch until the next step.
    void Stop();
    const std::optional<FoundLoop>& Found() const { return found_; }

  private:
    void Begin(const Board& board, const ProgramState& program, std::int64_t stepsRun);

    LoopFinder finder_;
    bool watching_ = false;
    std::uint64_t revision_ = 0;
    std::int64_t lastSteps_ = 0;
    std::int64_t beganAt_ = 0;
    BoardDescription startBoard_;
    std::unique_ptr<RandomSource> startRandom_;
    ProgramState startProgram_;
    std::optional<FoundLoop> found_;
};

}  // namespace robotsim
