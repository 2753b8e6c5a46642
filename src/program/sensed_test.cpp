/*
 * Turns the outcome of a conditional step into one translated sentence, taking the instruction's
 * name from the store and the outcome and next slot from the step result. The store must therefore
 * still hold the program that the step ran.
 */
#include "program/sensed_test.h"

#include <string_view>

#include "program/instruction.h"
#include "program/program_state.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

// Pads to two digits, so 9 becomes "09" while 12 stays "12".
std::string SlotText(std::int32_t slot) {
    if (slot == kHalted)
        return "-1 (halt)";
    return slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot);
}

}  // namespace

std::optional<std::string> SensedTestText(const ProgramStore& store, const StepResult& step) {
    // The slot is checked here, before it is used to look up the decoded instruction.
    if (!step.Executed || !step.Condition || !ProgramStore::IsSlot(step.Slot))
        return std::nullopt;
    const DecodedInstruction& instruction = store.Decoded(step.Slot);
    if (!instruction.Kind)
        return std::nullopt;
    const std::string_view name = instruction.Kind->Name;
    const bool yes = *step.Condition;
    // Taken from the step, not from the instruction's targets, so a target that is no slot reads
    // as the halt it led to.
    const std::string next = SlotText(step.Next);
    if (name == "Can") {
        return Fill(yes ? Core::Tr("Can: the way ahead is open, so next %1")
                        : Core::Tr("Can: the way ahead is blocked, so next %1"),
                    {next});
    }
    if (name == "CanGo") {
        return Fill(yes ? Core::Tr("CanGo: the way ahead was open, so it stepped; next %1")
                        : Core::Tr("CanGo: the way ahead is blocked, so next %1"),
                    {next});
    }
    if (name == "Been") {
        return Fill(yes ? Core::Tr("Been: this cell is marked, so next %1")
                        : Core::Tr("Been: this cell is not marked, so next %1"),
                    {next});
    }
    if (name == "Done") {
        return Fill(yes ? Core::Tr("Done: every cell is marked, so next %1")
                        : Core::Tr("Done: not every cell is marked, so next %1"),
                    {next});
    }
    // Both outcomes share one sentence, since only the chosen slot matters here.
    if (name == "Rnd")
        return Fill(Core::Tr("Rnd: chose %1"), {next});
    return Fill(yes ? Core::Tr("%1: yes, so next %2") : Core::Tr("%1: no, so next %2"),
                {name, next});
}

}  // namespace robotsim
