#include "program/sensed_test.h"

#include <string_view>

#include "program/instruction.h"
#include "program/program_state.h"

namespace robotsim {
namespace {

std::string SlotText(std::int32_t slot) {
    if (slot == kHalted)
        return "-1 (halt)";
    return slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot);
}

}  // namespace

std::optional<std::string> SensedTestText(const ProgramStore& store, const StepResult& step) {
    if (!step.Executed || !step.Condition || !ProgramStore::IsSlot(step.Slot))
        return std::nullopt;
    const DecodedInstruction& instruction = store.Decoded(step.Slot);
    if (!instruction.Kind)
        return std::nullopt;
    const std::string_view name = instruction.Kind->Name;
    const bool yes = *step.Condition;
    const std::string next = ", so next " + SlotText(step.Next);
    if (name == "Can")
        return std::string("Can: the way ahead is ") + (yes ? "open" : "blocked") + next;
    if (name == "CanGo") {
        return yes ? "CanGo: the way ahead was open, so it stepped; next " + SlotText(step.Next)
                   : "CanGo: the way ahead is blocked" + next;
    }
    if (name == "Been")
        return std::string("Been: this cell is ") + (yes ? "marked" : "not marked") + next;
    if (name == "Done")
        return std::string("Done: ") + (yes ? "every cell is marked" : "not every cell is marked") +
               next;
    if (name == "Rnd")
        return "Rnd: chose " + SlotText(step.Next);
    return std::string(name) + ": " + (yes ? "yes" : "no") + next;
}

}  // namespace robotsim
