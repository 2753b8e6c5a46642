#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "program/program_state.h"
#include "program/run_outcome.h"
#include "program/run_session.h"
#include "program/run_speech.h"
#include "program/run_state.h"
#include "runtime/modal_message.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "runtime/timer.h"
#include "world/board.h"

namespace robotsim {

// The page's timer: it only keeps its values and counts its restarts, for the page's frame
// loop to pace the steps by; the run's own periods decide how many are due at each frame.
class PageTimer final : public Timer {
  public:
    std::uint32_t Interval() const override { return interval_; }
    void SetInterval(std::uint32_t milliseconds) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    // Goes up each time the period restarts (a new interval, or switched on).
    std::uint32_t Restarts() const { return restarts_; }

  private:
    std::uint32_t interval_ = kInitialStepInterval;
    bool enabled_ = false;
    std::uint32_t restarts_ = 0;
};

// The messages a run shows ("Game Over!"), kept for the page to show in its own box.
class PageMessages final : public ModalMessage {
  public:
    void Show(const std::string& text) override { shown_.push_back(text); }
    // The oldest message not yet shown, or "".
    std::string Take();

  private:
    std::deque<std::string> shown_;
};

// The lines of the page's text that carry a breakpoint; the page moves them with its edits.
class PageBreakpoints final : public Breakpoints {
  public:
    bool HasBreakpoint(int line) const override { return lines_.contains(line); }
    void Clear() { lines_.clear(); }
    void Add(int line) { lines_.insert(line); }

  private:
    std::set<int> lines_;
};

// One board, one program and its run, as the window holds them, for the browser page: every
// rule is the core's (the run session, the board, the drawing); the page only calls these and
// shows what they give. An error comes back as the text the error box shows, "" for none.
class WebRun {
  public:
    // The board the window makes at start, generated from the seed (the clock's seconds).
    explicit WebRun(std::uint32_t seed);

    // "Generate Grid".
    std::string Generate(std::int32_t cols, std::int32_t rows, std::int32_t borders);
    // "Start" with the text box's text.
    std::string Start(const std::string& text);
    // One tick of the run's timer; the error of a step that failed.
    std::string Tick();
    // "Step", "Step back" and "Pause" / "Resume".
    std::string Step(const std::string& text);
    void StepBack();
    void TogglePause() { session_.TogglePause(); }
    // The timeline: the run as it was after a step it made, paused there.
    void JumpTo(double step);
    // The run details: their rows, the furthest step and the endless-loop sentence ("").
    RunDetails Details() const { return session_.Details(); }
    // The board as a board file's text, and a board file's text opened as "Open board…"
    // opens one; the error names the file, its line and column.
    std::string BoardText() const;
    std::string OpenBoardText(const std::string& file, const std::string& text);
    // The run's steps made again from its history, drawn, each picture with the period until
    // the next step: the frames of "Save animation…". The error, or "".
    std::string Replay(const std::function<void(const Canvas&, std::uint32_t)>& frame) const;
    // A click on the board's picture, as the window takes it; nothing while a run goes.
    // reach: the pixels from a grid line that count as on it (3 for a mouse on the picture's
    // own pixels; more for a finger).
    void Click(int x, int y, int reach);
    // The keys on the cell cursor: the wall on a side (0 north to 3 west), or the robot.
    void KeyWall(std::int32_t col, std::int32_t row, std::int32_t side);
    void KeyCell(std::int32_t col, std::int32_t row);
    // The cells shut off from the robot, as pixel rectangles (left, top, right, bottom, ...).
    std::vector<std::int32_t> ShutOff() const;
    std::int32_t CellSize() const { return board_.Settings().CellSize; }
    // Undo and redo of the changes to the board from outside the program: generating,
    // opening and editing, as the window keeps them; neither while a run goes.
    void Undo();
    void Redo();
    bool CanUndo() const { return !Going() && !undo_.empty(); }
    bool CanRedo() const { return !Going() && !redo_.empty(); }
    // How many times the board was changed from outside the program (generated, opened,
    // edited, undone, redone): the page tells a lesson's board from the learner's own by it.
    double BoardChanges() const { return static_cast<double>(changes_); }
    void Reset();
    void Faster() { session_.IncreaseSpeed(); }
    void Slower() { session_.DecreaseSpeed(); }
    // The text box changed: no line is marked until the next start.
    void TextEdited() { session_.TextEdited(); }
    // The lines with a breakpoint, as the page has them now.
    void ClearBreakpoints() { breakpoints_.Clear(); }
    void AddBreakpoint(int line) { breakpoints_.Add(line); }

    const PageTimer& RunTimer() const { return timer_; }
    std::string TakeMessage() { return messages_.Take(); }
    std::string State() const;
    // What the run did, for a prediction (RunOutcomeOf): nothing while it may still stop.
    std::optional<RunOutcome> Outcome() const { return RunOutcomeOf(session_, board_); }
    // The state in words, in the language in use ("paused"), as the run details say it.
    std::string StateText() const;
    // What a screen reader is told now, each once, "" for nothing: a step by hand or back, an
    // edit by keys, or else a change of the run's state (not each step of a going run).
    std::string TakeSpeech();
    // The board in words: as a whole, one cell as the cell cursor meets it, and the robot's
    // state as the learner asks for it.
    std::string DescribeBoard() const;
    std::string DescribeCell(std::int32_t col, std::int32_t row) const;
    std::string RobotReport() const;
    // The running and the failing line (0 for the first), or -1.
    int RunningLine() const;
    int FailingLine() const;
    std::int32_t StepInterval() const { return program_.StepInterval; }
    // The steps since "Start".
    double Steps() const { return static_cast<double>(session_.Control().StepsRun()); }
    std::int32_t Cols() const { return board_.Settings().Cols; }
    std::int32_t Rows() const { return board_.Settings().Rows; }
    std::int32_t Borders() const { return board_.Settings().BorderCount; }
    const Canvas& Picture() const { return board_.Picture(); }
    std::int32_t PictureWidth() const { return board_.Picture().Width(); }
    std::int32_t PictureHeight() const { return board_.Picture().Height(); }

  private:
    bool Going() const { return session_.State() == RunState::Running; }
    // The board before a change from outside, for "Undo".
    void Changed(BoardDescription before);
    // "Undo" and "Redo": the board on top of from, the board as it is kept on to.
    void Restore(std::vector<BoardDescription>& from, std::vector<BoardDescription>& to);
    // An edit by hand, refused while a run goes, undoable when it changed the board.
    void Edit(const std::function<std::optional<std::string>(Board&)>& edit);

    SplitMixRandom random_;
    Board board_;
    ProgramState program_;
    PageTimer timer_;
    PageMessages messages_;
    PageBreakpoints breakpoints_;
    RunSession session_;
    LineList lines_;  // the text of the last start or step, which the session reads
    std::vector<BoardDescription> undo_;
    std::vector<BoardDescription> redo_;
    std::uint64_t changes_ = 0;
    RunSpeech runSpeech_;
    std::vector<std::string> speech_;  // the edits by keys, said before the run's speech
};

}  // namespace robotsim
