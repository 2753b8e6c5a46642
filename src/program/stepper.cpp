#include "program/stepper.h"

#include "runtime/errors.h"

namespace robotsim {

std::int32_t NextFilledSlot(const ProgramStore& store, std::int32_t s) {
    for (std::int32_t k = s < 0 ? 0 : s; k < ProgramStore::kSlotCount; ++k) {
        if (!store.Decoded(k).Empty)
            return k;
    }
    return kHalted;
}

StepResult Stepper::ExecuteStep(std::int32_t counter) {
    StepResult result;
    ExecuteStep(counter, result);
    return result;
}

void Stepper::ExecuteStep(std::int32_t counter, StepResult& result) {
    result.Slot = counter;
    result.Next = counter;
    result.Period.reset();
    result.End = StepEnd::WentOn;
    result.Executed = false;
    result.Condition.reset();
    if (result.Error)
        result.Error = nullptr;
    if (!ProgramStore::IsSlot(counter)) {
        result.End = StepEnd::Failed;
        result.Error = std::make_exception_ptr(
            ProgramError("There is no slot " + std::to_string(counter) + " to run"));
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
        const ActionOutcome outcome = kind->Action(board_);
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
