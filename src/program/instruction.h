#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "program/instruction_set.h"

namespace robotsim {

// An instruction text cut into its name and, when it has an argument list, its two jump
// targets: "Can(09,03)" gives "Can", 9 and 3.
struct Instruction {
    std::string Name;
    std::optional<std::int32_t> First;
    std::optional<std::int32_t> Second;
};

// Cuts at the first "(" and the first "," after it; the second target is what follows the
// comma less its last character, whatever it is. The first target is converted first; a
// failed conversion throws ConversionError.
Instruction CutInstruction(const std::string& text);

// The same cutting without an error: the instruction, or the text of the first target that is
// no integer.
struct CutResult {
    Instruction Cut;
    std::optional<std::string> BadTarget;
};
CutResult TryCutInstruction(const std::string& text);

// A slot's text decoded once, when the program is loaded, so that a step only dispatches.
struct DecodedInstruction {
    bool Empty = true;                      // an empty slot, which a step skips
    const InstructionKind* Kind = nullptr;  // nullptr: no such instruction; the step does nothing
    std::int32_t First = 0;
    std::int32_t Second = 0;
    // What running this slot raises, when its text cannot be run (a target that is no
    // integer or no slot, a conditional without targets). Raised only when the slot runs.
    std::exception_ptr Error;
};

// Decodes the text of the given slot (whose number the error messages name).
DecodedInstruction DecodeInstruction(const std::string& text, std::int32_t slot);

}  // namespace robotsim
