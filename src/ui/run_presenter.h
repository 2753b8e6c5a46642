#pragma once

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program/loop_watch.h"
#include "program/program_state.h"
#include "program/run_control.h"
#include "ui/run_details_window.h"
#include "ui/tick_timer.h"
#include "world/board.h"

class QWidget;

namespace robotsim {

class BoardView;
class Dialogs;
class ProgramMemo;

// Presents a run in the window. It owns the run (RunControl), the run's timer and the frame
// timer, and is the only part of the window that changes the step interval or switches the
// run's timer. It keeps the marks of the program text in step with the run (the line that runs
// next, the line that failed), says "Game Over!" in a box, and shows the run details window.
// The window calls it from its handlers and shows its errors; it repaints from the frame timer
// at screen rate while a run goes, never once per step.
class RunPresenter {
  public:
    RunPresenter(ProgramState& program, Board& board, TimerFactory& timers, Dialogs& dialogs,
                 QWidget& window, ProgramMemo& memo, BoardView& view);
    ~RunPresenter();

    // What the run's ticks and the frame timer's call: the window routes the first through
    // its error handling and repaints on the second.
    void ConnectTicks(std::function<void()> runTick, std::function<void()> frame);
    // Where the run details' own controls (the timeline) run their handlers: through the
    // window's error handling.
    void SetHandler(std::function<void(const std::function<void()>&)> handle) {
        handle_ = std::move(handle);
    }

    // The first step interval, before the window's first board.
    void SetInitialSpeed();
    // "Start": loads the text and runs it; a line it cannot read is marked, and the cursor
    // goes there once the error is shown.
    void Start();
    // One tick of the run's timer: one step, its failing line marked; a failed step throws
    // its error for the window to show. Before the instruction of a line with a breakpoint it
    // pauses the run instead, once: going on from there runs it.
    void Tick();
    // "Pause" and "Resume", on one item.
    void TogglePause();
    // "Step back": exactly the last step undone, and paused there; repeated, back to the state
    // right after "Start". A change of the board or the speed made since is undone with it.
    void StepBack();
    // The timeline: the run as it was after a step it has made, paused there.
    void JumpTo(std::int64_t step);
    // "Step": exactly the next instruction, then paused; with no run loaded, loads first, and
    // when the first instruction's line has a breakpoint, stops before it.
    void Step();
    void IncreaseSpeed();
    void DecreaseSpeed();
    void Reset();
    // The program text changed: its lines no longer match the slots loaded.
    void TextEdited();
    // Shows the run details window beside the main one.
    void ShowDetails();
    // "Save animation…": the run so far (since its last change of board size) as an animated
    // GIF, each frame the picture after a step, shown for the step's pause. Throws
    // RobotSimError when there has been no run.
    std::string Animation() const;
    // Throws that RobotSimError now, when there has been no run, before a dialog asks for a
    // file.
    void RequireRun() const;

    // Holds a going run while an error box is open; true when there was one to hold.
    bool HoldForBox();
    void ReleaseAfterBox();
    // Puts the text cursor on the line an error box was about, once the box has closed.
    void PutCursorAfterError();

    // Brings the marks, the details and the frame timer up to date with the run.
    void Refresh();
    // No tick runs any more; the run details window closes.
    void Close();

    const RunControl& Run() const { return run_; }
    const Timer& RunTimer() const { return *runTimer_; }
    RunState State() const { return run_.State(); }
    // Whether a run is going, during which the board is not edited.
    bool Going() const { return run_.State() == RunState::Running; }

  private:
    // Routes the core's modal messages to the window's boxes.
    class CoreMessages;

    // Notes what a step means for the marked lines: the line of a failing step or of the "Go"
    // that crashed.
    void NoteStep(const StepResult* step);
    // Runs a load of the text (by "Start" or "Step"), marking the line it cannot read.
    void Load(const std::function<void()>& load);
    // The line of the text that holds the instruction that runs next, while that is known.
    std::optional<int> RunningLine() const;
    // The slot that runs next (or, after a failed step, the slot that failed), if any.
    std::optional<int> NextSlot() const;
    // Tells a screen reader how the run stands, when that changed, and what runs next.
    void UpdateAccessibleTexts();
    // Whether the instruction that runs next stands on a line with a breakpoint.
    bool BreakpointNext() const;
    // Runs one step by the given call, watching it for an endless loop.
    const StepResult* WatchedStep(const std::function<const StepResult*()>& step);
    // What the run details say beyond the figures: the last test, and an endless loop.
    RunDetailsWindow::Notes DetailNotes() const;

    ProgramState& program_;
    Board& board_;
    QWidget& window_;
    ProgramMemo& memo_;
    std::unique_ptr<CoreMessages> messages_;
    std::unique_ptr<TickTimer> runTimer_;
    std::unique_ptr<TickTimer> frameTimer_;
    RunControl run_;
    bool closed_ = false;
    // Whether the text's lines are still those loaded at the last "Start".
    bool linesMatchRun_ = false;
    std::optional<int> failingLine_;
    // The line to put the cursor on once an error box about it has closed.
    std::optional<int> cursorLineAfterError_;
    RunDetailsWindow* details_ = nullptr;
    RunState announcedState_ = RunState::Idle;
    LoopWatch loops_;
    // The step count at which the run last stopped before a breakpoint (or was paused by a
    // step before the next instruction), so that going on runs that instruction.
    std::optional<std::int64_t> stoppedAt_;
    std::function<void(const std::function<void()>&)> handle_;
    bool loopAnnounced_ = false;
};

// What the run details say of an endless loop: "Since step 1,204 this run repeats itself
// every 36 steps: it will never finish".
QString LoopNoticeText(const FoundLoop& loop);

}  // namespace robotsim
