/*
 * Holds the robot language as one constant table that ties each name to its flags, its op and a
 * small function acting on the board. The functions report back through ActionOutcome:
 * conditionals fill Condition, and only Go can report a crash. Lookups hand out pointers into the
 * table, which stay valid for the whole run of the program.
 */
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
    // Asked before the move, since afterwards the answer would be about the next cell.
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

// Op and Action of a row must mean the same, because a loop may dispatch on either. Turn and Add
// are second names for Left and Clean, sharing both. A conditional row needs a function that sets
// Condition, or it would jump to its second target each time.
constexpr std::array kInstructions{
    InstructionKind{"Go", false, false, InstructionOp::Go, Go},
    InstructionKind{"Turn", false, false, InstructionOp::Left, Left},
    InstructionKind{"Left", false, false, InstructionOp::Left, Left},
    InstructionKind{"Right", false, false, InstructionOp::Right, Right},
    InstructionKind{"Clean", false, true, InstructionOp::Clean, Clean},
    InstructionKind{"Reset", false, true, InstructionOp::Reset, Reset},
    InstructionKind{"Add", false, true, InstructionOp::Clean, Clean},
    InstructionKind{"Can", true, true, InstructionOp::Can, Can},
    InstructionKind{"CanGo", true, false, InstructionOp::CanGo, CanGo},
    InstructionKind{"Been", true, true, InstructionOp::Been, Been},
    InstructionKind{"Rnd", true, true, InstructionOp::Rnd, Rnd},
    InstructionKind{"Done", true, true, InstructionOp::Done, Done},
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
