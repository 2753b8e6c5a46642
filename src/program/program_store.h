#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace robotsim {

// The loaded program: 100 instruction slots, 0 to 99; the empty text means an empty slot.
class ProgramStore {
  public:
    static constexpr std::int32_t kSlotCount = 100;

    static bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < kSlotCount; }

    // The text in a slot; throws std::out_of_range for a number that is not a slot.
    const std::string& Slot(std::int32_t slot) const;
    void SetSlot(std::int32_t slot, std::string text);
    void Clear();

  private:
    std::array<std::string, kSlotCount> slots_;
};

}  // namespace robotsim
