#include "program/instruction_set.h"

#include <array>

#include "world/board.h"

namespace robotsim {
namespace {

ActionOutcome Go(Board& board) {
    return ActionOutcome{false, board.GoForward() == MoveResult::Crashed};
}
ActionOutcome Left(Board& board) {
    board.TurnLeft();
    return {};
}
ActionOutcome Right(Board& board) {
    board.TurnRight();
    return {};
}
ActionOutcome Clean(Board& board) {
    board.CleanCell();
    return {};
}
ActionOutcome Reset(Board& board) {
    board.ClearCleanMap();
    return {};
}
ActionOutcome Can(Board& board) {
    return ActionOutcome{board.CanMove()};
}
// Steps only when the way is open, so it never crashes.
ActionOutcome CanGo(Board& board) {
    const bool moves = board.CanMove();
    if (moves)
        board.GoForward();
    return ActionOutcome{moves};
}
ActionOutcome Been(Board& board) {
    return ActionOutcome{board.IsCellClean()};
}
ActionOutcome Rnd(Board& board) {
    return ActionOutcome{board.CoinFlip() == 0};
}
ActionOutcome Done(Board& board) {
    return ActionOutcome{board.AllCellsClean()};
}

constexpr std::array kInstructions{
    InstructionKind{"Go", false, false, Go},      InstructionKind{"Turn", false, false, Left},
    InstructionKind{"Left", false, false, Left},  InstructionKind{"Right", false, false, Right},
    InstructionKind{"Clean", false, true, Clean}, InstructionKind{"Reset", false, true, Reset},
    InstructionKind{"Add", false, true, Clean},   InstructionKind{"Can", true, true, Can},
    InstructionKind{"CanGo", true, false, CanGo}, InstructionKind{"Been", true, true, Been},
    InstructionKind{"Rnd", true, true, Rnd},      InstructionKind{"Done", true, true, Done},
};

}  // namespace

std::span<const InstructionKind> InstructionSet() {
    return kInstructions;
}

const InstructionKind* FindInstruction(std::string_view name) {
    for (const InstructionKind& kind : kInstructions) {
        if (kind.Name == name)
            return &kind;
    }
    return nullptr;
}

}  // namespace robotsim
