#include "program/program_store.h"

#include <stdexcept>
#include <utility>

namespace robotsim {

const std::string& ProgramStore::Slot(std::int32_t slot) const {
    if (!IsSlot(slot))
        throw std::out_of_range("no such program slot");
    return slots_[static_cast<std::size_t>(slot)];
}

void ProgramStore::SetSlot(std::int32_t slot, std::string text) {
    if (!IsSlot(slot))
        throw std::out_of_range("no such program slot");
    slots_[static_cast<std::size_t>(slot)] = std::move(text);
}

void ProgramStore::Clear() {
    for (auto& slot : slots_)
        slot.clear();
}

}  // namespace robotsim
