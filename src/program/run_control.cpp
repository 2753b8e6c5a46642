/*
 * Drives a run step by step and keeps the program, the board, the timer and the history in
 * agreement. Timer ticks and single steps both go through RunStep, which applies the step with
 * ApplyStep, sets the state it led to and records a checkpoint when one is due. JumpTo restores
 * the nearest earlier checkpoint and repeats ApplyStep from there, without messages or new
 * checkpoints. Changes made to the board or speed between steps are noticed by comparing them with
 * the values last recorded, so NoteOutsideChange has to run before the next step or jump.
 */
#include "program/run_control.h"

#include <algorithm>
#include <limits>

#include "program/program_text.h"
#include "runtime/translation.h"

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
      stepper_(program, board),
      period_(timer.Interval()) {}

void RunControl::SetPeriod(std::uint32_t milliseconds) {
    // The timer gives nothing new for the same value again, and a run's steps mostly keep it.
    if (milliseconds != period_) {
        period_ = milliseconds;
        timer_.SetInterval(milliseconds);
    }
}

void RunControl::Start(const TextLines& lines) {
    // The timer goes off and the state to idle before loading, because LoadProgram can throw and
    // would otherwise leave the old run ticking on a partly filled store.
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
    // The step interval is not reset, so a speed chosen earlier carries over into the new run.
    SetPeriod(static_cast<std::uint32_t>(program_.StepInterval));
    timer_.SetEnabled(true);
    history_.Clear();
    lastTraces_.reset();
    // This checkpoint at step 0 is what makes going back possible: while the history is empty,
    // NoteOutsideChange and JumpTo do nothing.
    if (keepHistory_ && board_.Exists()) {
        history_.Add(Checkpoint(false));
        recordedRevision_ = board_.Revision();
        recordedInterval_ = program_.StepInterval;
    }
}

void RunControl::KeepHistory(bool keep) {
    keepHistory_ = keep;
    if (!keep)
        history_.Clear();
}

RunCheckpoint RunControl::Checkpoint(bool outside) {
    RunCheckpoint checkpoint;
    checkpoint.Step = steps_;
    checkpoint.Board = board_.Describe();
    if (board_.Drawing()) {
        PictureDifference traces = board_.PictureTraces();
        // Equal traces reuse the previous object, so a row of checkpoints with the same picture
        // difference holds it once. RunHistory::Bytes counts on this sharing.
        if (!lastTraces_ || !(*lastTraces_ == traces))
            lastTraces_ = std::make_shared<const PictureDifference>(std::move(traces));
        checkpoint.Picture = lastTraces_;
    }
    checkpoint.Random = board_.CloneRandom();
    checkpoint.CoinFlips = board_.CoinFlips();
    checkpoint.Counter = program_.ProgramCounter;
    checkpoint.StepInterval = program_.StepInterval;
    checkpoint.TimerInterval = period_;
    checkpoint.ClockMs = clockMs_;
    // A run restored from a checkpoint must not count as running while its timer is off, so
    // Running is stored as Paused.
    checkpoint.State = state_ == RunState::Running ? RunState::Paused : state_;
    checkpoint.LastStep = lastStep_;
    checkpoint.Outside = outside;
    return checkpoint;
}

void RunControl::NoteOutsideChange(bool force) {
    if (!keepHistory_ || history_.Empty() || !board_.Exists())
        return;
    // Same board revision and same step interval as last recorded means nothing changed from
    // outside; force skips this comparison.
    if (!force && board_.Revision() == recordedRevision_ &&
        program_.StepInterval == recordedInterval_) {
        return;
    }
    // Later steps were made without this change and no longer follow from here. A checkpoint
    // already at this step stays, and the new one goes behind it, where At finds it first.
    history_.ForgetAfter(steps_);
    history_.Add(Checkpoint(true));
    recordedRevision_ = board_.Revision();
    recordedInterval_ = program_.StepInterval;
}

void RunControl::Restore(const RunCheckpoint& checkpoint) {
    RestoreBoard(board_, checkpoint);
    program_.ProgramCounter = checkpoint.Counter;
    program_.StepInterval = checkpoint.StepInterval;
    SetPeriod(checkpoint.TimerInterval);
    clockMs_ = checkpoint.ClockMs;
    steps_ = checkpoint.Step;
    lastStep_ = checkpoint.LastStep;
    state_ = checkpoint.State;
}

bool RunControl::StepBack() {
    // Recorded before the test on steps_, so a change is noted even at step 0, where there is no
    // step to go back to.
    NoteOutsideChange();
    return steps_ > 0 && JumpTo(steps_ - 1);
}

bool RunControl::JumpTo(std::int64_t step) {
    if (!keepHistory_ || history_.Empty())
        return false;
    NoteOutsideChange();
    // With 130 as the furthest step, a request for 500 goes to 130 and one for -3 to 0.
    step = std::clamp<std::int64_t>(step, 0, history_.Furthest());
    const RunCheckpoint* checkpoint = history_.At(step);
    if (!checkpoint)
        return false;
    timer_.SetEnabled(false);
    // The steps from the checkpoint are made again as the run made them, drawing included,
    // so that the picture is the one the run drew.
    Restore(*checkpoint);
    // For step 100 with checkpoints at 0 and 64, the state of 64 is restored and 36 steps are made
    // again. The checkpoint pointer stays valid because ApplyStep leaves the history alone.
    while (steps_ < step) {
        ApplyStep(lastStep_);
        if (lastStep_.End != StepEnd::WentOn)
            break;
    }
    // ApplyStep does not touch state_, so the state is worked out from how the last step ended.
    state_ = lastStep_.End == StepEnd::WentOn || steps_ == 0 ? RunState::Paused
             : lastStep_.End == StepEnd::Halted              ? RunState::Halted
             : lastStep_.End == StepEnd::Crashed             ? RunState::Crashed
                                                             : RunState::Failed;
    // Landing exactly on a checkpoint takes its recorded state instead. Idle, as recorded after
    // Reset, becomes Paused so that Resume can go on from there.
    if (checkpoint->Step == step)
        state_ = checkpoint->State == RunState::Idle ? RunState::Paused : checkpoint->State;
    // The restored board and speed become the new baseline; otherwise the next step could take the
    // jump itself for an outside change and forget the steps after it.
    recordedRevision_ = board_.Revision();
    recordedInterval_ = program_.StepInterval;
    return true;
}

const StepResult* RunControl::Tick() {
    if (state_ != RunState::Running)
        return nullptr;
    return RunStep();
}

void RunControl::ApplyStep(StepResult& result) {
    // The period that passed before the step is added, so this comes before the step can change
    // it. If the period is 500 and the step sets 200, this step adds 500 and the next one 200.
    clockMs_ += period_;
    ++steps_;
    stepper_.ExecuteStep(program_.ProgramCounter, result);
    // A step that sets no period is given the current one, so its result carries a period either
    // way.
    if (result.Period)
        SetPeriod(*result.Period);
    else
        result.Period = period_;
    if (result.End != StepEnd::Failed)
        program_.ProgramCounter = result.Next;
}

const StepResult* RunControl::RunStep() {
    if (keepHistory_)
        NoteOutsideChange();
    // The result is written into lastStep_ itself, so the returned pointer shows the next step's
    // result once that has run.
    StepResult& result = lastStep_;
    ApplyStep(result);
    switch (result.End) {
        case StepEnd::WentOn:
            break;
        case StepEnd::Halted:
            timer_.SetEnabled(false);
            state_ = RunState::Halted;
            break;
        case StepEnd::Crashed:
            timer_.SetEnabled(false);  // nothing runs behind "Game Over!"
            state_ = RunState::Crashed;
            if (messages_)
                messages_->Show(Core::Tr("Game Over!"));
            break;
        case StepEnd::Failed:
            // The counter keeps the failing slot.
            timer_.SetEnabled(false);
            state_ = RunState::Failed;
            break;
    }
    if (keepHistory_ && !history_.Empty()) {
        // Going on from an earlier step makes the steps after it again, the same as before.
        history_.Reached(steps_);
        // Steps made again after going back add no second checkpoint: with an interval of 64 and a
        // last checkpoint at 128, returning to 100 and passing 128 adds nothing.
        if (history_.Due(steps_) && steps_ > history_.LastCheckpointStep())
            history_.Add(Checkpoint(false));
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
    // Start has just switched the timer on, so it is switched off here for both paths before the
    // single step.
    timer_.SetEnabled(false);
    state_ = RunState::Running;
    const StepResult* result = RunStep();
    // RunStep changes the state only when the step ended the run, so Running here means that it
    // went on.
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
    // Assigned even when the interval is at its limit, since a step may have given the timer
    // another period.
    SetPeriod(static_cast<std::uint32_t>(program_.StepInterval));
}

void RunControl::DecreaseSpeed() {
    // No upper limit but the integer's own.
    if (program_.StepInterval <= std::numeric_limits<std::int32_t>::max() - kStepIntervalChange) {
        // The limit is compared before adding, so the sum cannot overflow the 32-bit integer.
        program_.StepInterval += kStepIntervalChange;
    }
    SetPeriod(static_cast<std::uint32_t>(program_.StepInterval));
}

void RunControl::Reset() {
    timer_.SetEnabled(false);
    state_ = RunState::Idle;
    board_.ClearCleanMap();
    // Forced, so that the idle state is recorded even if revision and speed are unchanged. The
    // step count and earlier checkpoints stay, which lets StepBack undo a reset.
    NoteOutsideChange(true);
}

}  // namespace robotsim
