#include "program/instruction.h"

#include "program/program_store.h"
#include "runtime/errors.h"
#include "runtime/int_conversion.h"

namespace robotsim {
namespace {

std::string SlotLabel(std::int32_t slot) {
    return std::string("Slot ") + (slot < 10 ? "0" : "") + std::to_string(slot);
}

constexpr std::int32_t kHaltTarget = -1;

// A conditional instruction must name two targets that are slots, or -1 to halt.
void CheckJumpTargets(const Instruction& instruction, std::int32_t slot) {
    if (!instruction.First || !instruction.Second) {
        throw ProgramError(SlotLabel(slot) + ": " + instruction.Name +
                           " needs two jump targets, written as " + instruction.Name + "(09,03)");
    }
    for (const std::int32_t target : {*instruction.First, *instruction.Second}) {
        if (target != kHaltTarget && !ProgramStore::IsSlot(target)) {
            throw ProgramError(SlotLabel(slot) + ": jump target " + std::to_string(target) +
                               " is not a slot; use 00 to 99, or -1 to halt");
        }
    }
}

}  // namespace

Instruction CutInstruction(const std::string& text) {
    Instruction instruction;
    const std::size_t open = text.find('(');
    if (open == std::string::npos) {
        instruction.Name = text;
        return instruction;
    }
    instruction.Name = text.substr(0, open);
    std::string rest = text.substr(open + 1);
    const std::size_t comma = rest.find(',');
    instruction.First =
        StrToInt(comma == std::string::npos ? std::string() : rest.substr(0, comma));
    if (comma != std::string::npos)
        rest.erase(0, comma + 1);
    if (!rest.empty())
        rest.pop_back();
    instruction.Second = StrToInt(rest);
    return instruction;
}

DecodedInstruction DecodeInstruction(const std::string& text, std::int32_t slot) {
    DecodedInstruction decoded;
    try {
        const Instruction cut = CutInstruction(text);
        decoded.Kind = FindInstruction(cut.Name);
        if (decoded.Kind && decoded.Kind->Conditional) {
            CheckJumpTargets(cut, slot);
            decoded.First = *cut.First;
            decoded.Second = *cut.Second;
        }
    } catch (const RobotSimError&) {
        decoded.Error = std::current_exception();
    }
    return decoded;
}

}  // namespace robotsim
