#pragma once

#include <cstdint>

#include "program/program_state.h"
#include "program/step_result.h"
#include "world/board.h"

namespace robotsim {

// The lowest slot from s to 99 that holds an instruction, or kHalted when there is none.
std::int32_t NextFilledSlot(const ProgramStore& store, std::int32_t s);

// Executes one slot of the loaded program against the board and says what it did, with the
// period until the next step: the step interval after moves, turns and unknown names, 1 ms
// after tests and marking. It touches no timer and shows nothing.
class Stepper {
  public:
    Stepper(const ProgramState& program, Board& board) : program_(program), board_(board) {}

    // Runs the instruction in slot counter, or skips a stretch of empty slots. A step that
    // cannot be executed fails before anything has changed; a counter that is no slot fails
    // too. A robot that had crashed before crashes again, without a move.
    StepResult ExecuteStep(std::int32_t counter);
    // The same, written into result, which spares a run's loop a copy of it at every step.
    void ExecuteStep(std::int32_t counter, StepResult& result);

  private:
    const ProgramState& program_;
    Board& board_;
};

}  // namespace robotsim
