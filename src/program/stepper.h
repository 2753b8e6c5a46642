#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "program/program_state.h"
#include "runtime/modal_message.h"
#include "runtime/timer.h"
#include "world/board.h"

namespace robotsim {

// The lowest slot from s to 99 that holds an instruction, or kHalted when there is none.
std::int32_t NextFilledSlot(const ProgramStore& store, std::int32_t s);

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

// Executes one slot of the loaded program against the board, and sets the timer's period
// until the next step: the step interval after moves, turns and unknown names, 1 ms after
// tests and marking.
class Stepper {
  public:
    Stepper(ProgramState& program, Board& board, Timer& timer, ModalMessage& messages);

    // Runs the instruction in slot counter, or skips an empty slot, and returns the next
    // counter (kHalted when the run ends). Throws ProgramError or ConversionError for a step
    // that cannot be executed, before anything has changed. A step that finds the robot
    // crashed switches the timer off and says "Game Over!" again.
    std::int32_t ExecuteStep(std::int32_t counter);

  private:
    ProgramState& program_;
    Board& board_;
    Timer& timer_;
    ModalMessage& messages_;
};

}  // namespace robotsim
