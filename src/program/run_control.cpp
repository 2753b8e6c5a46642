#include "program/run_control.h"

#include <limits>

#include "program/program_text.h"

namespace robotsim {

const char* RunStateName(RunState state) {
    switch (state) {
        case RunState::Idle:
            return "idle";
        case RunState::Running:
            return "running";
        case RunState::Paused:
            return "paused";
        case RunState::Halted:
            return "halted";
        case RunState::Crashed:
            return "crashed";
        case RunState::Failed:
            return "failed";
    }
    return "?";
}

RunControl::RunControl(ProgramState& program, Board& board, Timer& timer, ModalMessage* messages)
    : program_(program),
      board_(board),
      timer_(timer),
      messages_(messages),
      stepper_(program, board) {}

void RunControl::Start(const TextLines& lines) {
    timer_.SetEnabled(false);
    state_ = RunState::Idle;
    LoadProgram(program_.Store, lines);
    Begin();
}

void RunControl::Begin() {
    program_.ProgramCounter = 0;
    steps_ = 0;
    lastStep_ = StepResult{};
    clockMs_ = 0;
    state_ = RunState::Running;
    timer_.SetInterval(static_cast<std::uint32_t>(program_.StepInterval));
    timer_.SetEnabled(true);
}

const StepResult* RunControl::Tick() {
    if (state_ != RunState::Running)
        return nullptr;
    return RunStep();
}

const StepResult* RunControl::RunStep() {
    clockMs_ += timer_.Interval();
    ++steps_;
    StepResult& result = lastStep_;
    stepper_.ExecuteStep(program_.ProgramCounter, result);
    if (result.Period)
        timer_.SetInterval(*result.Period);
    else
        result.Period = timer_.Interval();
    switch (result.End) {
        case StepEnd::WentOn:
            program_.ProgramCounter = result.Next;
            break;
        case StepEnd::Halted:
            program_.ProgramCounter = result.Next;
            timer_.SetEnabled(false);
            state_ = RunState::Halted;
            break;
        case StepEnd::Crashed:
            program_.ProgramCounter = result.Next;
            timer_.SetEnabled(false);  // nothing runs behind "Game Over!"
            state_ = RunState::Crashed;
            if (messages_)
                messages_->Show("Game Over!");
            break;
        case StepEnd::Failed:
            // The counter keeps the failing slot.
            timer_.SetEnabled(false);
            state_ = RunState::Failed;
            break;
    }
    return &result;
}

void RunControl::Pause() {
    if (state_ != RunState::Running)
        return;
    timer_.SetEnabled(false);
    state_ = RunState::Paused;
}

void RunControl::Resume() {
    if (state_ != RunState::Paused)
        return;
    state_ = RunState::Running;
    timer_.SetEnabled(true);
}

const StepResult* RunControl::StepOnce(const TextLines& lines) {
    if (state_ == RunState::Halted)
        return nullptr;
    if (state_ == RunState::Idle)
        Start(lines);
    timer_.SetEnabled(false);
    state_ = RunState::Running;
    const StepResult* result = RunStep();
    if (state_ == RunState::Running)
        state_ = RunState::Paused;
    return result;
}

bool RunControl::Loaded() const {
    return state_ == RunState::Running || state_ == RunState::Paused || state_ == RunState::Halted;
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
    state_ = RunState::Idle;
    board_.ClearCleanMap();
}

}  // namespace robotsim
