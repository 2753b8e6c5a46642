/*
 * Turns a slot's text into something a step can run: the text is cut at its punctuation, the name
 * is looked up in the instruction table, and the jump targets of a conditional are checked.
 * TryCutInstruction does the cutting for both entry points; CutInstruction throws on a bad target,
 * while DecodeInstruction stores the error in its result.
 */
#include "program/instruction.h"

#include "program/program_store.h"
#include "runtime/errors.h"
#include "runtime/int_conversion.h"
#include "runtime/translation.h"

namespace robotsim {
namespace {

std::string SlotLabel(std::int32_t slot) {
    std::string number = std::to_string(slot);
    if (slot < 10)
        number.insert(number.begin(), '0');
    return Fill(Core::Tr("Slot %1"), {number});
}

constexpr std::int32_t kHaltTarget = -1;

// A conditional instruction must name two targets that are slots, or -1 to halt; the message
// for one that does not.
std::optional<std::string> JumpTargetFault(const Instruction& instruction, std::int32_t slot) {
    // The cutter fills both targets or reports a bad one, so after a good cut they are missing
    // only when the text has no "(".
    if (!instruction.First || !instruction.Second) {
        return Fill(Core::Tr("%1: %2 needs two jump targets, written as %3"),
                    {SlotLabel(slot), instruction.Name, instruction.Name + "(09,03)"});
    }
    for (const std::int32_t target : {*instruction.First, *instruction.Second}) {
        if (target != kHaltTarget && !ProgramStore::IsSlot(target)) {
            return Fill(Core::Tr("%1: jump target %2 is not a slot; use 00 to 99, or -1 to halt"),
                        {SlotLabel(slot), std::to_string(target)});
        }
    }
    return std::nullopt;
}

}  // namespace

// "Can(09,03)" gives the name "Can" and leaves "09,03)"; the comma splits off "09", and dropping
// the last character leaves "03". Without a comma, the empty text is converted as the first
// target.
CutResult TryCutInstruction(const std::string& text) {
    CutResult result;
    Instruction& instruction = result.Cut;
    const std::size_t open = text.find('(');
    if (open == std::string::npos) {
        instruction.Name = text;
        return result;
    }
    instruction.Name = text.substr(0, open);
    std::string rest = text.substr(open + 1);
    const std::size_t comma = rest.find(',');
    const std::string first = comma == std::string::npos ? std::string() : rest.substr(0, comma);
    instruction.First = TryStrToInt(first);
    if (!instruction.First) {
        result.BadTarget = first;
        return result;
    }
    if (comma != std::string::npos)
        rest.erase(0, comma + 1);
    // Nothing may follow the comma, and pop_back on an empty string is undefined.
    if (!rest.empty())
        rest.pop_back();
    instruction.Second = TryStrToInt(rest);
    if (!instruction.Second)
        result.BadTarget = rest;
    return result;
}

Instruction CutInstruction(const std::string& text) {
    CutResult result = TryCutInstruction(text);
    if (result.BadTarget)
        throw ConversionError(ConversionErrorMessage(*result.BadTarget));
    // Cut is a member, not a local variable, so it would be copied without the move.
    return std::move(result.Cut);
}

// Errors are made without being thrown: a program may hold many faulty slots, and only the
// one that runs raises its error.
DecodedInstruction DecodeInstruction(const std::string& text, std::int32_t slot) {
    DecodedInstruction decoded;
    decoded.Empty = text.empty();
    const CutResult cut = TryCutInstruction(text);
    // Comes before the name is looked up, so a target that is no integer is an error even for an
    // instruction that takes none. Kind stays nullptr here, so a null Kind means "do nothing" only
    // when Error is not set.
    if (cut.BadTarget) {
        decoded.Error =
            std::make_exception_ptr(ConversionError(ConversionErrorMessage(*cut.BadTarget)));
        return decoded;
    }
    decoded.Kind = FindInstruction(cut.Cut.Name);
    if (decoded.Kind && decoded.Kind->Conditional) {
        if (auto fault = JumpTargetFault(cut.Cut, slot)) {
            decoded.Error = std::make_exception_ptr(ProgramError(*fault));
            return decoded;
        }
        // Other instructions keep 0 in both targets, even if their text gave some.
        decoded.First = *cut.Cut.First;
        decoded.Second = *cut.Cut.Second;
    }
    return decoded;
}

}  // namespace robotsim
