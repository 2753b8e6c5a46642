#include "web_run.h"

#include <exception>

#include "program/run_announcement.h"
#include "program/run_details_text.h"
#include "program/run_history.h"
#include "program/run_state.h"
#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "view/board_hit.h"
#include "world/board_click.h"
#include "world/board_file.h"
#include "world/board_limits.h"
#include "world/board_words.h"
#include "world/reachable_cells.h"

namespace robotsim {

// An unchanged interval must not count as a restart, or the page would begin the period anew: from
// 100, setting 100 does nothing, setting 50 adds one.
void PageTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    ++restarts_;
}

void PageTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Switching off starts no period, so only switching on is counted.
    if (enabled)
        ++restarts_;
}

std::string PageMessages::Take() {
    if (shown_.empty())
        return {};
    std::string text = std::move(shown_.front());
    shown_.pop_front();
    return text;
}

namespace {

// Runs a handler as the window's one handler does: an error becomes the error box's text.
template <typename Call>
std::string Handled(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return ErrorBoxText(error.what());
    }
    return {};
}

}  // namespace

// Members are built in the order the header declares them, so the board, program, timer and
// messages must stay declared before session_, and session_ before runSpeech_. The first board is
// generated directly, without Changed, so there is nothing to undo at the start.
WebRun::WebRun(std::uint32_t seed)
    : random_(seed),
      board_(random_),
      session_(program_, board_, timer_, &messages_),
      runSpeech_(session_, program_, board_) {
    session_.SetBreakpoints(&breakpoints_);
    board_.GenerateBoard(kDefaultCols, kDefaultRows, kDefaultBorderCount);
}

std::string WebRun::Generate(std::int32_t cols, std::int32_t rows, std::int32_t borders) {
    return Handled([&] {
        // Described before it is overwritten, but recorded only afterwards: if generating throws,
        // the undo list stays as it was.
        BoardDescription before = board_.Describe();
        board_.GenerateBoard(cols, rows, borders);
        Changed(std::move(before));  // a board lost by a stray click comes back with "Undo"
    });
}

void WebRun::Changed(BoardDescription before) {
    undo_.push_back(std::move(before));
    redo_.clear();
    ++changes_;
}

void WebRun::Edit(const std::function<std::optional<std::string>(Board&)>& edit) {
    if (Going())
        return;
    BoardDescription before = board_.Describe();
    // An edit that returns no value changed nothing and leaves no undo entry.
    if (edit(board_))
        Changed(std::move(before));
}

void WebRun::Click(int x, int y, int reach) {
    Edit([x, y, reach](Board& board) { return ClickBoard(board, x, y, reach); });
}

// A blind learner edits by keys: each edit says what it changed.
void WebRun::KeyWall(std::int32_t col, std::int32_t row, std::int32_t side) {
    const std::optional<Heading> heading = Heading::FromValue(side);
    // Asked here as well as in Edit, which would refuse silently and let the speech below be said
    // all the same.
    if (!heading || Going())
        return;
    const Cell cell{col, row};
    bool changed = false;
    Edit([&](Board& board) {
        std::optional<std::string> change = EditWall(board, cell, *heading);
        changed = change.has_value();
        return change;
    });
    // Worded after the edit, from the board as it now stands, and said even when nothing changed.
    speech_.push_back(WallEditText(board_, cell, *heading, changed));
}

void WebRun::KeyCell(std::int32_t col, std::int32_t row) {
    if (Going())
        return;
    const Cell cell{col, row};
    Edit([&](Board& board) { return EditCell(board, cell); });
    speech_.push_back(CellEditText(board_, cell));
}

std::vector<std::int32_t> WebRun::ShutOff() const {
    std::vector<std::int32_t> rects;
    const std::optional<Cell> robot = board_.RobotCell();
    if (!robot)
        return rects;
    const BoardSettings& s = board_.Settings();
    const std::vector<bool> reached = ReachableCells(board_.Borders(), robot->Col, robot->Row);
    // Four numbers go in for each area, so two areas give a list of eight. Without a robot the
    // list is empty, as nothing can be measured from it.
    for (const PixelRect& area : ShutOffAreas(board_.Style(), s.Cols, s.Rows, reached))
        rects.insert(rects.end(), {area.Left, area.Top, area.Right, area.Bottom});
    return rects;
}

void WebRun::Undo() {
    if (CanUndo())
        Restore(undo_, redo_);
}

void WebRun::Redo() {
    if (CanRedo())
        Restore(redo_, undo_);
}

void WebRun::Restore(std::vector<BoardDescription>& from, std::vector<BoardDescription>& to) {
    to.push_back(board_.Describe());
    board_.SetBoard(from.back());
    from.pop_back();
    ++changes_;
}

std::string WebRun::Start(const std::string& text) {
    lines_ = LineList::FromText(text);
    return Handled([&] { session_.Start(lines_); });
}

std::string WebRun::Tick() {
    return Handled([&] {
        // A null step means there is no result to look at; a failed one is thrown so that Handled
        // makes it the error text.
        if (const StepResult* step = session_.Tick())
            step->ThrowIfFailed();
    });
}

std::string WebRun::Step(const std::string& text) {
    lines_ = LineList::FromText(text);
    return Handled([&] {
        const StepResult* step = session_.Step(lines_);
        if (!step)
            return;
        // Told before the throw below, so that a failed step reaches the speech too.
        runSpeech_.Stepped(*step);
        step->ThrowIfFailed();
    });
}

void WebRun::StepBack() {
    if (session_.StepBack())
        runSpeech_.SteppedBack();
}

void WebRun::JumpTo(double step) {
    // The page's number is cut to a whole step, 12.9 to 12; speech follows only if the jump was
    // made.
    if (session_.JumpTo(static_cast<std::int64_t>(step)))
        runSpeech_.SteppedBack();
}

std::string WebRun::BoardText() const {
    return WriteBoardText(board_.Describe());
}

std::string WebRun::OpenBoardText(const std::string& file, const std::string& text) {
    return Handled([&] {
        BoardDescription opened;
        try {
            // Read in full before the board is touched, so a bad file changes neither the board
            // nor the undo list. The error is thrown again with the file's name and position,
            // which Handled alone would not add.
            opened = ReadBoardText(text);
        } catch (const BoardFileError& error) {
            throw FileError(
                FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
        }
        BoardDescription before = board_.Describe();
        board_.SetBoard(opened);
        Changed(std::move(before));
    });
}

std::string WebRun::Replay(const std::function<void(const Canvas&, std::uint32_t)>& frame) const {
    const RunControl& run = session_.Control();
    // With no history there are no frames, and the caller gets a text instead of an empty
    // animation.
    if (run.History().Empty())
        return ErrorBoxText(kNoRunToSave);
    ReplayPictures(run.History(), program_.Store, run.StepsRun(),
                   [&frame](const Canvas& picture, std::int64_t, std::uint32_t period) {
                       frame(picture, period);
                   });
    return {};
}

void WebRun::Reset() {
    session_.Reset();
}

std::string WebRun::State() const {
    return RunStateName(session_.State());
}

std::string WebRun::StateText() const {
    return RunStateText(session_.State());
}

std::string WebRun::TakeSpeech() {
    // The run's speech is put behind the edits by keys, then all are joined: "a" and "b" become
    // "a. b". Clearing the list keeps anything from being said twice.
    for (std::string& said : runSpeech_.Take())
        speech_.push_back(std::move(said));
    std::string text;
    for (const std::string& said : speech_)
        text += (text.empty() ? "" : ". ") + said;
    speech_.clear();
    return text;
}

std::string WebRun::DescribeBoard() const {
    return BoardDescriptionText(board_);
}

std::string WebRun::DescribeCell(std::int32_t col, std::int32_t row) const {
    return CellText(board_, Cell{col, row});
}

std::string WebRun::RobotReport() const {
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function.
    return robotsim::RobotReport(board_, session_.NextSlot());
}

int WebRun::RunningLine() const {
    return session_.RunningLine().value_or(-1);
}

int WebRun::FailingLine() const {
    return session_.FailingLine().value_or(-1);
}

}  // namespace robotsim
