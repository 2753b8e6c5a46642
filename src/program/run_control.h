#pragma once

#include <cstdint>
#include <memory>

#include "program/program_state.h"
#include "program/run_history.h"
#include "program/run_state.h"
#include "program/step_result.h"
#include "program/stepper.h"
#include "runtime/modal_message.h"
#include "runtime/text_lines.h"
#include "runtime/timer.h"
#include "world/board.h"

namespace robotsim {

// The one owner of a run: what the run buttons and the timer's tick do. It keeps the run's
// state, applies each step's period to the timer, switches the timer off when a run halts,
// crashes or fails (so nothing runs behind a message box), and says "Game Over!". The window
// drives it with a real timer; the runner with one whose time only adds up.
class RunControl {
  public:
    // messages may be null when nobody watches the run.
    RunControl(ProgramState& program, Board& board, Timer& timer, ModalMessage* messages);

    // "Start": timer off, the lines loaded into the store, then Begin. When loading fails the
    // run is idle and the error propagates.
    void Start(const TextLines& lines);
    // Runs the store as it is loaded from slot 0: the timer on with the step interval.
    void Begin();
    // One tick of the timer: runs the step at the counter and applies what it did, which it
    // gives until the next step. Does nothing, and gives nothing, unless a run is going.
    const StepResult* Tick();

    // Pausing switches the timer off and keeps everything else; resuming switches it on with
    // the period it had. Neither does anything in other states.
    void Pause();
    void Resume();
    // Runs the step that the next tick would run, at once, and leaves the run paused. With no
    // run loaded it loads the lines first, as "Start" does; on a halted run it does nothing.
    const StepResult* StepOnce(const TextLines& lines);
    // What the last step did, while there was one since the last start.
    const StepResult* LastStep() const { return steps_ > 0 ? &lastStep_ : nullptr; }

    // "++" and "- -": the step interval down to 10 or up by 10, assigned to the timer at once.
    void IncreaseSpeed();
    void DecreaseSpeed();
    // "Reset": timer off, then every mark cleared; the run is idle.
    void Reset();

    RunState State() const { return state_; }
    // Whether a program is loaded whose counter means something: running, paused or halted.
    bool Loaded() const;
    const ProgramState& Program() const { return program_; }
    // The steps run since the last start, and the run's own clock: the sum of the periods
    // that passed before each of them, in milliseconds.
    std::int64_t StepsRun() const { return steps_; }
    std::int64_t ClockMs() const { return clockMs_; }

    // Keeping the run's history, so that it can go back to any step it made (the window does;
    // the runner, which never goes back, does not pay for it).
    void KeepHistory(bool keep);
    const RunHistory& History() const { return history_; }
    // Goes back exactly one step, or to any step the run has reached since "Start", and
    // leaves the run paused there: the board, the marks, the robot, the slot, the clock, the
    // speed and the random source as they were after that step, so that going on gives the
    // same steps as the first time. A change from outside the run made after that step is
    // undone with it. False when there is nothing to go back to.
    bool StepBack();
    bool JumpTo(std::int64_t step);

  private:
    const StepResult* RunStep();
    // The one way a step is applied, whether a tick, a single step or a replay makes it: the
    // clock and count move on, the step runs, its period goes to the timer and its counter
    // becomes the program's (a failing step keeps its slot).
    void ApplyStep(StepResult& result);
    // The timer's period, kept here as well: only the run control sets it.
    void SetPeriod(std::uint32_t milliseconds);
    RunCheckpoint Checkpoint(bool outside);
    // Records a change from outside the run (a new or edited board, a speed change, Reset)
    // at the step it came after, and forgets the steps that came after that before.
    void NoteOutsideChange(bool force = false);
    void Restore(const RunCheckpoint& checkpoint);

    ProgramState& program_;
    Board& board_;
    Timer& timer_;
    ModalMessage* messages_;
    Stepper stepper_;
    std::uint32_t period_;
    RunState state_ = RunState::Idle;
    std::int64_t steps_ = 0;
    std::int64_t clockMs_ = 0;
    StepResult lastStep_;
    bool keepHistory_ = false;
    RunHistory history_;
    std::shared_ptr<const PictureDifference> lastTraces_;
    std::uint64_t recordedRevision_ = 0;
    std::int32_t recordedInterval_ = 0;
};

}  // namespace robotsim
