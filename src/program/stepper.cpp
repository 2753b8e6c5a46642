#include "program/stepper.h"

#include "runtime/errors.h"
#include "runtime/int_conversion.h"

namespace robotsim {
namespace {

// Tests and marking: not worth watching, so the next step follows after 1 ms.
bool IsQuick(const std::string& name) {
    return name == "Clean" || name == "Reset" || name == "Add" || name == "Can" || name == "Been" ||
           name == "Rnd" || name == "Done";
}

// The instructions that jump to one of their two targets.
bool IsConditional(const std::string& name) {
    return name == "Can" || name == "CanGo" || name == "Been" || name == "Rnd" || name == "Done";
}

std::string SlotLabel(std::int32_t slot) {
    return std::string("Slot ") + (slot < 10 ? "0" : "") + std::to_string(slot);
}

// A conditional instruction must name two targets that are slots, or -1 to halt.
void CheckJumpTargets(const Instruction& instruction, std::int32_t counter) {
    if (!instruction.First || !instruction.Second) {
        throw ProgramError(SlotLabel(counter) + ": " + instruction.Name +
                           " needs two jump targets, written as " + instruction.Name + "(09,03)");
    }
    for (const std::int32_t target : {*instruction.First, *instruction.Second}) {
        if (target != kHalted && !ProgramStore::IsSlot(target)) {
            throw ProgramError(SlotLabel(counter) + ": jump target " + std::to_string(target) +
                               " is not a slot; use 00 to 99, or -1 to halt");
        }
    }
}

}  // namespace

std::int32_t NextFilledSlot(const ProgramStore& store, std::int32_t s) {
    for (std::int32_t k = s < 0 ? 0 : s; k < ProgramStore::kSlotCount; ++k) {
        if (!store.Slot(k).empty())
            return k;
    }
    return kHalted;
}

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

Stepper::Stepper(ProgramState& program, Board& board, Timer& timer, ModalMessage& messages)
    : program_(program), board_(board), timer_(timer), messages_(messages) {}

std::int32_t Stepper::ExecuteStep(std::int32_t counter) {
    if (!ProgramStore::IsSlot(counter)) {
        throw ProgramError("There is no slot " + std::to_string(counter) + " to run");
    }
    if (board_.GameOver()) {
        // The robot crashed earlier: nothing can move until a new board is generated.
        timer_.SetEnabled(false);
        messages_.Show("Game Over!");
        return counter;
    }
    const std::string text = program_.Store.Slot(counter);
    if (text.empty())
        return NextFilledSlot(program_.Store, counter);

    const Instruction instruction = CutInstruction(text);
    const std::string& name = instruction.Name;
    if (IsConditional(name))
        CheckJumpTargets(instruction, counter);

    // The period is assigned once, after the cutting: assigning the step interval first and
    // then 1 ms would restart the timer twice in every quick step, so a stretch of them would
    // drift behind by the time each step takes.
    const bool quick = IsQuick(name);
    timer_.SetInterval(quick ? kQuickPeriod : static_cast<std::uint32_t>(program_.StepInterval));
    std::int32_t next = counter + 1;
    const auto jump = [&](bool first) { next = first ? *instruction.First : *instruction.Second; };

    if (name == "Go") {
        if (!board_.CanMove())
            timer_.SetEnabled(false);  // nothing runs behind "Game Over!"
        board_.GoForward();
    } else if (name == "Turn" || name == "Left") {
        board_.TurnLeft();
    } else if (name == "Right") {
        board_.TurnRight();
    } else if (name == "Clean") {
        board_.CleanCell();
    } else if (name == "Reset") {
        board_.ClearCleanMap();
    } else if (name == "Add") {
        board_.CleanCell();
    } else if (name == "Can") {
        jump(board_.CanMove());
    } else if (name == "CanGo") {
        const bool moves = board_.CanMove();
        if (moves)
            board_.GoForward();
        jump(moves);
    } else if (name == "Been") {
        jump(board_.IsCellClean());
    } else if (name == "Rnd") {
        jump(board_.CoinFlip() == 0);
    } else if (name == "Done") {
        jump(board_.AllCellsClean());
    }

    // Falling past the last slot ends the run, as an empty rest of the store does.
    return ProgramStore::IsSlot(next) ? next : kHalted;
}

}  // namespace robotsim
