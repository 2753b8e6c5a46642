#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/instruction.h"

namespace robotsim {

// The loaded program: 100 instruction slots, 0 to 99; the empty text means an empty slot.
// Each slot also keeps its text decoded, and the line of the program text that filled it.
class ProgramStore {
  public:
    static constexpr std::int32_t kSlotCount = 100;
    static constexpr int kNoLine = -1;

    static bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < kSlotCount; }

    // The text in a slot; throws std::out_of_range for a number that is not a slot.
    const std::string& Slot(std::int32_t slot) const;
    const DecodedInstruction& Decoded(std::int32_t slot) const;
    // The line (0 for the first) whose instruction the slot holds, or kNoLine.
    int SourceLine(std::int32_t slot) const;

    void SetSlot(std::int32_t slot, std::string text, int line = kNoLine);
    void Clear();

  private:
    struct Entry {
        std::string Text;
        DecodedInstruction Decoded;
        int Line = kNoLine;
    };
    const Entry& At(std::int32_t slot) const;

    std::array<Entry, kSlotCount> slots_;
};

}  // namespace robotsim
