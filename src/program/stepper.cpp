/*
 * Finds the next filled slot and holds the parts of stepping kept out of the inline step.
 */
#include "program/stepper.h"

#include "runtime/errors.h"
#include "runtime/translation.h"

namespace robotsim {

std::int32_t NextFilledSlot(const ProgramStore& store, std::int32_t s) {
    // A negative start counts as 0; a start past the last slot skips the loop and gives kHalted.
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

void Stepper::FailNoSlot(std::int32_t counter, StepResult& result) {
    result.End = StepEnd::Failed;
    result.Error = std::make_exception_ptr(
        ProgramError(Fill(Core::Tr("There is no slot %1 to run"), {std::to_string(counter)})));
}

}  // namespace robotsim
