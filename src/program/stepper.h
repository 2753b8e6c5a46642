#pragma once

#include <cstdint>

#include "program/instruction_action.h"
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
    // It is defined here so that a run's loop has it inline: a step is a few loads and one
    // dispatch, and a call around it cost about as much again.
    void ExecuteStep(std::int32_t counter, StepResult& result);

  private:
    static void FailNoSlot(std::int32_t counter, StepResult& result);

    const ProgramState& program_;
    Board& board_;
};

inline void Stepper::ExecuteStep(std::int32_t counter, StepResult& result) {
    result.Slot = counter;
    result.Next = counter;
    result.Period.reset();
    result.End = StepEnd::WentOn;
    result.Executed = false;
    result.Condition.reset();
    if (result.Error)
        result.Error = nullptr;
    if (!ProgramStore::IsSlot(counter)) {
        FailNoSlot(counter, result);
        return;
    }
    if (board_.GameOver()) {
        // The robot crashed earlier: nothing can move until a new board is generated.
        result.End = StepEnd::Crashed;
        return;
    }
    const ProgramStore& store = program_.Store;
    const DecodedInstruction& instruction = store.Decoded(counter);
    if (instruction.Empty) {
        result.Next = NextFilledSlot(store, counter);
        result.End = result.Next == kHalted ? StepEnd::Halted : StepEnd::WentOn;
        return;
    }
    if (instruction.Error) {
        result.End = StepEnd::Failed;
        result.Error = instruction.Error;
        return;
    }

    result.Executed = true;
    const InstructionKind* kind = instruction.Kind;
    const bool quick = kind && kind->Quick;
    result.Period = quick ? kQuickPeriod : static_cast<std::uint32_t>(program_.StepInterval);
    std::int32_t next = counter + 1;
    if (kind) {
        const ActionOutcome outcome = PerformAction(*kind, board_);
        if (kind->Conditional) {
            next = outcome.Condition ? instruction.First : instruction.Second;
            result.Condition = outcome.Condition;
        }
        if (outcome.Crashed)
            result.End = StepEnd::Crashed;
    }
    // Falling past the last slot ends the run, as an empty rest of the store does.
    result.Next = ProgramStore::IsSlot(next) ? next : kHalted;
    if (result.End == StepEnd::WentOn && result.Next == kHalted)
        result.End = StepEnd::Halted;
}

}  // namespace robotsim
