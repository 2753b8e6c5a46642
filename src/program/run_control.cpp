#include "program/run_control.h"

#include <limits>

#include "program/program_text.h"

namespace robotsim {

RunControl::RunControl(ProgramState& program, Board& board, Timer& timer, ModalMessage& messages)
    : program_(program), board_(board), timer_(timer), stepper_(program, board, timer, messages) {}

void RunControl::Start(const TextLines& lines) {
    timer_.SetEnabled(false);
    LoadProgram(program_.Store, lines);
    program_.ProgramCounter = 0;
    timer_.SetInterval(static_cast<std::uint32_t>(program_.StepInterval));
    timer_.SetEnabled(true);
}

void RunControl::Tick() {
    if (program_.ProgramCounter == kHalted)
        return;
    std::int32_t next = kHalted;
    try {
        next = stepper_.ExecuteStep(program_.ProgramCounter);
    } catch (...) {
        timer_.SetEnabled(false);
        throw;
    }
    program_.ProgramCounter = next;
    if (next == kHalted)
        timer_.SetEnabled(false);
}

void RunControl::IncreaseSpeed() {
    if (program_.StepInterval > kFastestStepInterval)
        program_.StepInterval -= kStepIntervalChange;
    timer_.SetInterval(static_cast<std::uint32_t>(program_.StepInterval));
}

void RunControl::DecreaseSpeed() {
    // No upper limit but the integer's own.
    if (program_.StepInterval <= std::numeric_limits<std::int32_t>::max() - kStepIntervalChange) {
        program_.StepInterval += kStepIntervalChange;
    }
    timer_.SetInterval(static_cast<std::uint32_t>(program_.StepInterval));
}

void RunControl::Reset() {
    timer_.SetEnabled(false);
    board_.ClearCleanMap();
}

}  // namespace robotsim
