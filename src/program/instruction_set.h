#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace robotsim {

class Board;

// What an instruction's action found: the condition a conditional instruction jumps on (its
// first target when true), and whether the robot crashed.
struct ActionOutcome {
    bool Condition = false;
    bool Crashed = false;
};

// What an instruction does, as PerformInstruction (instruction_action.h) and the headless loop
// dispatch on it in place of calling its action (the headless loop's ops follow this order).
enum class InstructionOp : std::uint8_t {
    Go,
    Left,
    Right,
    Clean,
    Reset,
    Can,
    CanGo,
    Been,
    Rnd,
    Done
};

// One instruction of the robot language. Adding an instruction is adding one of these to the
// table in instruction_set.cpp, and its op's case to PerformInstruction and the headless loop.
struct InstructionKind {
    std::string_view Name;  // compared exactly, case-sensitively
    bool Conditional;       // takes two jump targets and jumps to one of them
    bool Quick;             // followed by the next step after 1 ms instead of the step interval
    InstructionOp Op;       // what Action does
    ActionOutcome (*Action)(Board& board);
};

// Every instruction, in the order the names are compared.
std::span<const InstructionKind> InstructionSet();

// The instruction of that exact name, or nullptr when there is none: such a text does nothing.
const InstructionKind* FindInstruction(std::string_view name);

}  // namespace robotsim
