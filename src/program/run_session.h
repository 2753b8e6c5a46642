#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "program/loop_watch.h"
#include "program/program_state.h"
#include "program/run_control.h"
#include "runtime/modal_message.h"
#include "runtime/text_lines.h"
#include "runtime/timer.h"
#include "world/board.h"

namespace robotsim {

// The lines of a program text that carry a breakpoint, as the front end keeps them (they
// follow the text as it is edited).
class Breakpoints {
  public:
    virtual ~Breakpoints() = default;
    virtual bool HasBreakpoint(int line) const = 0;
};

// How a run stands, as the run details show it.
struct RunDetails {
    RunState State = RunState::Idle;
    std::int64_t Steps = 0;
    // The slot that runs next and its text, while a loaded run has one.
    std::optional<std::int32_t> NextSlot;
    std::string NextInstruction;
    std::int32_t StepInterval = 0;
    std::int64_t ClockMs = 0;
    std::int32_t Cleaned = 0;
    // The cells the robot can reach from where it stands and those shut off from it, while it
    // stands on the board.
    std::optional<std::int32_t> Reachable;
    std::optional<std::int32_t> ShutOff;
    std::int32_t Cells = 0;
    // What the last step's test found ("Can: the way ahead is open, so next 09").
    std::optional<std::string> LastTest;
    // Once the run is found to repeat itself, the sentence that says so.
    std::optional<std::string> LoopNotice;
    // The furthest step the run has reached, which the timeline spans.
    std::int64_t Furthest = 0;
};

// One run as a learner drives it, the same in every front end: the run control with its
// history, and what a run means beyond single steps. A line with a breakpoint stops a going
// run right before its instruction, once (going on from there runs it); a run that comes back
// to a state it was in before is named an endless loop; the running and the failing line of
// the loaded text are known while the text is the one loaded. The front end gives it a timer
// and the text's lines, and shows what it reads back; it keeps no rule of its own.
class RunSession {
  public:
    // messages may be null when nobody watches the run.
    RunSession(ProgramState& program, Board& board, Timer& timer, ModalMessage* messages);

    // Where the breakpoints are; none until set. The lines must outlive the session.
    void SetBreakpoints(const Breakpoints* lines) { breakpoints_ = lines; }

    // "Start": loads the lines and runs them from slot 00. A line that cannot be read becomes
    // the failing line and its error propagates; the run is then idle.
    void Start(const TextLines& lines);
    // One tick of the run's timer: before the instruction of a line with a breakpoint it
    // pauses instead, once, and gives nothing; otherwise it runs the step and gives it (also
    // when it failed: the caller tells its error).
    const StepResult* Tick();
    // "Step": exactly the next instruction, then paused. With no run loaded it loads the lines
    // first (as Start, errors included), and when the first instruction's line has a
    // breakpoint it stops before it. Gives the last step made, if any.
    const StepResult* Step(const TextLines& lines);
    // "Step back" and the timeline: the run as it was after an earlier step, paused there.
    bool StepBack();
    bool JumpTo(std::int64_t step);
    // "Pause" and "Resume", on one action.
    void TogglePause();
    void IncreaseSpeed() { run_.IncreaseSpeed(); }
    void DecreaseSpeed() { run_.DecreaseSpeed(); }
    void Reset();
    // The text changed: its lines no longer match the slots loaded, so no line is marked.
    void TextEdited();

    RunState State() const { return run_.State(); }
    const RunControl& Control() const { return run_; }
    // The slot that runs next (after a failed step, the slot that failed), if any.
    std::optional<int> NextSlot() const;
    // The line of the loaded text that runs next, and the line of a step that failed or of
    // the "Go" that crashed, while the text is the one loaded.
    std::optional<int> RunningLine() const;
    std::optional<int> FailingLine() const { return failingLine_; }
    // The endless loop the run was found in, since it last began or changed from outside.
    const std::optional<FoundLoop>& Loop() const { return loops_.Found(); }
    RunDetails Details() const;

  private:
    void Load(const TextLines& lines);
    bool BreakpointNext() const;
    // Runs one step by the given call of the run control, watching it for an endless loop
    // and noting its failing line.
    template <typename StepCall>
    const StepResult* Watched(StepCall step);

    ProgramState& program_;
    Board& board_;
    RunControl run_;
    LoopWatch loops_;
    const Breakpoints* breakpoints_ = nullptr;
    // Whether the text's lines are still those loaded at the last start.
    bool linesMatchRun_ = false;
    std::optional<int> failingLine_;
    // The step count at which the run last stopped before a breakpoint (or was left paused by
    // a step before the next instruction), so that going on runs that instruction.
    std::optional<std::int64_t> stoppedAt_;
};

}  // namespace robotsim
