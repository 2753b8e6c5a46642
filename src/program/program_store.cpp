/*
 * Holds each slot's text, decoded form and source line, which SetSlot writes together so that they
 * agree, and reads them through one range check.
 */
#include "program/program_store.h"

#include <stdexcept>
#include <utility>

namespace robotsim {

const ProgramStore::Entry& ProgramStore::At(std::int32_t slot) const {
    if (!IsSlot(slot))
        throw std::out_of_range("no such program slot");
    return slots_[static_cast<std::size_t>(slot)];
}

const std::string& ProgramStore::Slot(std::int32_t slot) const {
    return At(slot).Text;
}

const DecodedInstruction& ProgramStore::Decoded(std::int32_t slot) const {
    return At(slot).Decoded;
}

int ProgramStore::SourceLine(std::int32_t slot) const {
    return At(slot).Line;
}

void ProgramStore::SetSlot(std::int32_t slot, std::string text, int line) {
    if (!IsSlot(slot))
        throw std::out_of_range("no such program slot");
    Entry& entry = slots_[static_cast<std::size_t>(slot)];
    // Decoded before the text is moved away in the next step.
    entry.Decoded = DecodeInstruction(text, slot);
    entry.Text = std::move(text);
    // Looks at entry.Text because text has been moved from; an emptied slot drops the line it was
    // given.
    entry.Line = entry.Text.empty() ? kNoLine : line;
}

void ProgramStore::Clear() {
    for (Entry& entry : slots_)
        entry = Entry{};
}

}  // namespace robotsim
