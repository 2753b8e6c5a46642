/*
 * Joins a run session to the window: commands go to the session, and Refresh then carries the
 * session's state to the program text, the details window, the frame timer and the screen reader.
 * The run timer's tick reaches Tick through the callback given to ConnectTicks, so that must be
 * set before a run can advance. Failed steps and loads leave as exceptions; a load error also
 * leaves its line in cursorLineAfterError_, which PutCursorAfterError uses up later. Once Close
 * has set closed_, ticks and refreshes do nothing and a held timer stays stopped.
 */
#include "ui/run_presenter.h"

#include <QWidget>

#include "program/run_announcement.h"
#include "program/run_history.h"
#include "runtime/errors.h"
#include "ui/accessible_texts.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/program_memo.h"
#include "ui/run_details_window.h"
#include "view/board_style.h"
#include "view/gif_animation.h"

namespace robotsim {
namespace {

// About the rate at which a screen shows frames.
constexpr std::uint32_t kFrameMs = 16;

}  // namespace

class RunPresenter::CoreMessages final : public ModalMessage {
  public:
    CoreMessages(Dialogs& dialogs, QWidget& window, BoardView& view)
        : dialogs_(dialogs), window_(window), view_(view) {}
    void Show(const std::string& text) override {
        view_.ShowChanges();  // the box shows over the board as the step left it
        dialogs_.ShowMessage(&window_, QString::fromStdString(text));
    }

  private:
    Dialogs& dialogs_;
    QWidget& window_;
    BoardView& view_;
};

// The session takes the run timer and the message object, and the speech takes the session, so the
// members must stay declared in this order. Destruction then runs the other way, and the session
// goes before the timer it refers to.
RunPresenter::RunPresenter(ProgramState& program, Board& board, TimerFactory& timers,
                           Dialogs& dialogs, QWidget& window, ProgramMemo& memo, BoardView& view)
    : program_(program),
      board_(board),
      window_(window),
      memo_(memo),
      messages_(std::make_unique<CoreMessages>(dialogs, window, view)),
      runTimer_(timers.MakeTimer(TimerFactory::Purpose::Run)),
      frameTimer_(timers.MakeTimer(TimerFactory::Purpose::Frame)),
      session_(program, board, *runTimer_, messages_.get()),
      speech_(session_, program, board) {
    frameTimer_->SetInterval(kFrameMs);
    session_.SetBreakpoints(&memo_);
}

RunPresenter::~RunPresenter() {
    runTimer_->SetEnabled(false);
    frameTimer_->SetEnabled(false);
}

void RunPresenter::ConnectTicks(std::function<void()> runTick, std::function<void()> frame) {
    runTimer_->SetOnTick(std::move(runTick));
    frameTimer_->SetOnTick(std::move(frame));
}

void RunPresenter::SetInitialSpeed() {
    program_.StepInterval = kInitialStepInterval;
}

// The return type is deduced, so this definition has to stand above Start and Step, which use it.
// The error is thrown on after its line is noted, because the cursor may only move once the caller
// has shown the box.
template <typename LoadCall>
auto RunPresenter::Load(LoadCall load) {
    try {
        return load();
    } catch (const RobotSimError& error) {
        if (error.HasLine())
            cursorLineAfterError_ = error.Line();
        throw;
    }
}

void RunPresenter::Start() {
    Load([this] { session_.Start(memo_); });
}

void RunPresenter::Tick() {
    if (closed_)
        return;
    // A null result means there is no step to check. A failed one throws only after the session
    // has finished its own handling of the tick.
    if (const StepResult* step = session_.Tick())
        step->ThrowIfFailed();
}

void RunPresenter::TogglePause() {
    session_.TogglePause();
}

void RunPresenter::Step() {
    const StepResult* step = Load([this] { return session_.Step(memo_); });
    if (!step)
        return;
    // The speech is told before the failure is thrown, otherwise a failed step would never reach
    // it.
    speech_.Stepped(*step);
    step->ThrowIfFailed();
}

void RunPresenter::StepBack() {
    if (session_.StepBack())
        speech_.SteppedBack();
}

void RunPresenter::JumpTo(std::int64_t step) {
    if (session_.JumpTo(step))
        speech_.SteppedBack();
}

std::string RunPresenter::RobotState() const {
    return RobotReport(board_, session_.NextSlot());
}

void RunPresenter::IncreaseSpeed() {
    session_.IncreaseSpeed();
}

void RunPresenter::DecreaseSpeed() {
    session_.DecreaseSpeed();
}

void RunPresenter::Reset() {
    session_.Reset();
}

void RunPresenter::TextEdited() {
    session_.TextEdited();
    // The marks are cleared at once, without waiting for the next Refresh.
    memo_.SetMarks(std::nullopt, std::nullopt);
}

void RunPresenter::ShowDetails() {
    if (!details_) {
        details_ = new RunDetailsWindow(&window_);
        QObject::connect(details_, &RunDetailsWindow::JumpRequested, details_,
                         [this](std::int64_t step) {
                             // The handler is looked up at each jump, not when the window is made,
                             // so SetHandler may also be called after the details window exists.
                             // With no handler set, the jump runs directly and its errors go to
                             // the signal's sender.
                             const auto jump = [this, step] { JumpTo(step); };
                             if (handle_)
                                 handle_(jump);
                             else
                                 jump();
                         });
    }
    // Only a hidden window is placed, 8 pixels right of the main window's frame, so one the user
    // has moved stays where it is. Its figures come from Refresh, which passes over a hidden
    // window.
    if (!details_->isVisible()) {
        details_->adjustSize();
        details_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
        details_->show();
    }
    details_->raise();
}

// The caller must call ReleaseAfterBox only when this returned true, since QtTimer's Release
// starts the timer whatever its state was. A held QtTimer counts as not enabled, so a second box
// opened over the first gets false and leaves the release to the first.
bool RunPresenter::HoldForBox() {
    if (!runTimer_->Enabled())
        return false;
    runTimer_->Hold();
    return true;
}

void RunPresenter::ReleaseAfterBox() {
    // The window may have been closed while the box was open; releasing then would start ticks
    // again.
    if (!closed_)
        runTimer_->Release();
}

void RunPresenter::PutCursorAfterError() {
    if (cursorLineAfterError_ && !closed_)
        memo_.PutCursorAtLine(*cursorLineAfterError_);
    // The line is forgotten even when the cursor was not moved, so it cannot affect a later error.
    cursorLineAfterError_.reset();
}

void RunPresenter::Refresh() {
    if (closed_)
        return;
    memo_.SetMarks(session_.RunningLine(), session_.FailingLine());
    if (details_ && details_->isVisible())
        details_->Refresh(session_.Details());
    frameTimer_->SetEnabled(session_.State() == RunState::Running);
    UpdateAccessibleTexts();
}

void RunPresenter::UpdateAccessibleTexts() {
    const std::optional<int> line = session_.RunningLine();
    // The next slot is passed only along with a running line; without one, both are empty.
    SetDescription(memo_, ProgramDescriptionText(line, line ? session_.NextSlot() : std::nullopt));
    for (const std::string& text : speech_.Take())
        Announce(window_, text);
}

void RunPresenter::RequireRun() const {
    if (Run().History().Empty()) {
        throw RobotSimError(kNoRunToSave);
    }
}

std::string RunPresenter::Animation() const {
    RequireRun();
    std::string bytes;
    std::unique_ptr<GifAnimation> gif;
    // Each picture from the replay becomes one frame. If a run goes from a 10-column board to a
    // 12-column one, the picture's size changes, the frames so far are dropped and the result
    // holds only the later part.
    ReplayPictures(
        Run().History(), program_.Store, Run().StepsRun(),
        [this, &gif, &bytes](const Canvas& picture, std::int64_t, std::uint32_t period) {
            // After a board of another size, the animation begins again with it.
            if (!gif || gif->Width() != picture.Width() || gif->Height() != picture.Height()) {
                // The old animation writes into bytes through its callback, so it is destroyed
                // before the buffer is emptied.
                gif.reset();
                bytes.clear();
                gif = std::make_unique<GifAnimation>(
                    picture.Width(), picture.Height(), 1, BoardColours(board_.Style()),
                    [&bytes](std::string_view more) { bytes.append(more); });
            }
            gif->AddFrame(picture, period);
        });
    gif->Finish();
    return bytes;
}

void RunPresenter::Close() {
    // Set before the timers stop and the details window closes, so whatever those calls set off
    // already finds the presenter closed.
    closed_ = true;
    runTimer_->SetEnabled(false);
    frameTimer_->SetEnabled(false);
    if (details_)
        details_->close();
}

}  // namespace robotsim
