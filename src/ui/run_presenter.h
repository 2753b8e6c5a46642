#pragma once

#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "program/program_state.h"
#include "program/run_session.h"
#include "program/run_speech.h"
#include "ui/run_details_window.h"
#include "ui/tick_timer.h"
#include "world/board.h"

class QWidget;

namespace robotsim {

class BoardView;
class Dialogs;
class ProgramMemo;

// Presents a run in the window. It owns the run (a RunSession, which keeps every rule of a
// run: breakpoints, the loop watch, the history, the running and failing lines), the run's
// timer and the frame timer, and is the only part of the window that changes the step interval
// or switches the run's timer. It marks the program text with the session's lines, says "Game
// Over!" in a box, shows the run details window and tells a screen reader what changed.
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
    // The robot's state, and the slot that runs next, as the learner asks for it.
    std::string RobotState() const;
    // No tick runs any more; the run details window closes.
    void Close();

    const RunControl& Run() const { return session_.Control(); }
    const RunSession& Session() const { return session_; }
    const Timer& RunTimer() const { return *runTimer_; }
    RunState State() const { return session_.State(); }
    // Whether a run is going, during which the board is not edited.
    bool Going() const { return session_.State() == RunState::Running; }

  private:
    // Routes the core's modal messages to the window's boxes.
    class CoreMessages;

    // Runs a load of the text (by "Start" or "Step"); the cursor goes to a line it cannot
    // read once the error is shown.
    template <typename LoadCall>
    auto Load(LoadCall load);
    // Tells a screen reader what runs next, and says what the run's speech has to say.
    void UpdateAccessibleTexts();

    ProgramState& program_;
    Board& board_;
    QWidget& window_;
    ProgramMemo& memo_;
    std::unique_ptr<CoreMessages> messages_;
    std::unique_ptr<TickTimer> runTimer_;
    std::unique_ptr<TickTimer> frameTimer_;
    RunSession session_;
    RunSpeech speech_;
    bool closed_ = false;
    // The line to put the cursor on once an error box about it has closed.
    std::optional<int> cursorLineAfterError_;
    RunDetailsWindow* details_ = nullptr;
    std::function<void(const std::function<void()>&)> handle_;
};

}  // namespace robotsim
