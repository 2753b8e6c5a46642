#pragma once

#include "program/program_state.h"
#include "program/stepper.h"
#include "runtime/modal_message.h"
#include "runtime/text_lines.h"
#include "runtime/timer.h"
#include "world/board.h"

namespace robotsim {

// What the run buttons and the timer's tick do. Idle: timer off. Running: timer on and a slot
// to run. A run that halts, fails or crashes switches the timer off, so nothing runs behind a
// message box and no idle ticks are spent.
class RunControl {
  public:
    RunControl(ProgramState& program, Board& board, Timer& timer, ModalMessage& messages);

    // "Start": timer off, the lines loaded into the store, slot 0 next, the timer on with the
    // step interval. When loading fails the run stays idle and the error propagates.
    void Start(const TextLines& lines);
    // One tick: runs the step at the counter and stores the next counter. A failing step
    // switches the timer off before its error propagates, and keeps the counter.
    void Tick();
    // "++" and "- -": the step interval down to 10 or up by 10, assigned to the timer at once.
    void IncreaseSpeed();
    void DecreaseSpeed();
    // "Reset": timer off, then every mark cleared.
    void Reset();

    const ProgramState& Program() const { return program_; }

  private:
    ProgramState& program_;
    Board& board_;
    Timer& timer_;
    Stepper stepper_;
};

}  // namespace robotsim
