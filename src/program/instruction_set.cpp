#include "program/instruction_set.h"

#include <array>

#include "program/instruction_action.h"

namespace robotsim {
namespace {

constexpr std::array kInstructions{
    InstructionKind{"Go", false, false, InstructionOp::Go, PerformOp<InstructionOp::Go>},
    InstructionKind{"Turn", false, false, InstructionOp::Left, PerformOp<InstructionOp::Left>},
    InstructionKind{"Left", false, false, InstructionOp::Left, PerformOp<InstructionOp::Left>},
    InstructionKind{"Right", false, false, InstructionOp::Right, PerformOp<InstructionOp::Right>},
    InstructionKind{"Clean", false, true, InstructionOp::Clean, PerformOp<InstructionOp::Clean>},
    InstructionKind{"Reset", false, true, InstructionOp::Reset, PerformOp<InstructionOp::Reset>},
    InstructionKind{"Add", false, true, InstructionOp::Clean, PerformOp<InstructionOp::Clean>},
    InstructionKind{"Can", true, true, InstructionOp::Can, PerformOp<InstructionOp::Can>},
    InstructionKind{"CanGo", true, false, InstructionOp::CanGo, PerformOp<InstructionOp::CanGo>},
    InstructionKind{"Been", true, true, InstructionOp::Been, PerformOp<InstructionOp::Been>},
    InstructionKind{"Rnd", true, true, InstructionOp::Rnd, PerformOp<InstructionOp::Rnd>},
    InstructionKind{"Done", true, true, InstructionOp::Done, PerformOp<InstructionOp::Done>},
};

}  // namespace

std::span<const InstructionKind> InstructionSet() {
    return kInstructions;
}

// Whole names are compared, so "Can" does not match "CanGo" and the order of rows does not matter
// while names differ.
const InstructionKind* FindInstruction(std::string_view name) {
    for (const InstructionKind& kind : kInstructions) {
        if (kind.Name == name)
            return &kind;
    }
    return nullptr;
}

}  // namespace robotsim
