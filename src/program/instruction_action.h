#pragma once

#include "program/instruction_set.h"
#include "world/board.h"

namespace robotsim {

// What each instruction does to the board.
inline ActionOutcome PerformInstruction(InstructionOp op, Board& board) {
    switch (op) {
        case InstructionOp::Go:
            return ActionOutcome{false, board.GoForward() == MoveResult::Crashed};
        case InstructionOp::Left:
            board.TurnLeft();
            return {};
        case InstructionOp::Right:
            board.TurnRight();
            return {};
        case InstructionOp::Clean:
            board.CleanCell();
            return {};
        case InstructionOp::Reset:
            board.ClearCleanMap();
            return {};
        case InstructionOp::Can:
            return ActionOutcome{board.CanMove()};
        case InstructionOp::CanGo: {
            // Steps only when the way is open, so it never crashes.
            const bool moves = board.CanMove();
            if (moves)
                board.GoForward();
            return ActionOutcome{moves};
        }
        case InstructionOp::Been:
            return ActionOutcome{board.IsCellClean()};
        case InstructionOp::Rnd:
            return ActionOutcome{board.CoinFlip() == 0};
        case InstructionOp::Done:
            return ActionOutcome{board.AllCellsClean()};
    }
    return {};
}

// One op's action as a function of its own, for InstructionKind::Action.
template <InstructionOp kOp>
ActionOutcome PerformOp(Board& board) {
    return PerformInstruction(kOp, board);
}

// A step's action: natively by the instruction's function, whose call the processor predicts;
// in WebAssembly by the switch, since every indirect call there checks the table and the
// signature, which cost the page's run a fifth of its speed (a switch cost the native run as
// much).
inline ActionOutcome PerformAction(const InstructionKind& kind, Board& board) {
#if defined(__wasm__)
    return PerformInstruction(kind.Op, board);
#else
    return kind.Action(board);
#endif
}

}  // namespace robotsim
