#include "ui/run_presenter.h"

#include <QLocale>
#include <QWidget>

#include "program/run_history.h"
#include "program/sensed_test.h"
#include "program/stepper.h"
#include "runtime/errors.h"
#include "ui/accessible_texts.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/program_memo.h"
#include "ui/run_details_window.h"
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

RunPresenter::RunPresenter(ProgramState& program, Board& board, TimerFactory& timers,
                           Dialogs& dialogs, QWidget& window, ProgramMemo& memo, BoardView& view)
    : program_(program),
      board_(board),
      window_(window),
      memo_(memo),
      messages_(std::make_unique<CoreMessages>(dialogs, window, view)),
      runTimer_(timers.MakeTimer(TimerFactory::Purpose::Run)),
      frameTimer_(timers.MakeTimer(TimerFactory::Purpose::Frame)),
      run_(program, board, *runTimer_, messages_.get()) {
    frameTimer_->SetInterval(kFrameMs);
    run_.KeepHistory(true);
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

void RunPresenter::Load(const std::function<void()>& load) {
    failingLine_.reset();
    linesMatchRun_ = false;
    try {
        load();
    } catch (const RobotSimError& error) {
        if (error.HasLine())
            failingLine_ = cursorLineAfterError_ = error.Line();
        throw;
    }
    linesMatchRun_ = true;
}

void RunPresenter::Start() {
    loops_.Stop();
    stoppedAt_.reset();
    Load([this] { run_.Start(memo_); });
}

const StepResult* RunPresenter::WatchedStep(const std::function<const StepResult*()>& step) {
    loops_.BeforeStep(board_, program_, run_.StepsRun());
    const StepResult* result = step();
    if (result && result->End == StepEnd::WentOn)
        loops_.AfterStep(board_, program_, run_.StepsRun());
    else if (result)
        loops_.Stop();
    return result;
}

bool RunPresenter::BreakpointNext() const {
    const std::optional<int> line = RunningLine();
    return line && memo_.HasBreakpoint(*line);
}

void RunPresenter::Tick() {
    if (closed_)
        return;
    if (run_.State() == RunState::Running && BreakpointNext() && stoppedAt_ != run_.StepsRun()) {
        run_.Pause();
        stoppedAt_ = run_.StepsRun();
        return;
    }
    const StepResult* step = WatchedStep([this] { return run_.Tick(); });
    NoteStep(step);
    if (step)
        step->ThrowIfFailed();
}

void RunPresenter::TogglePause() {
    if (run_.State() == RunState::Running) {
        run_.Pause();
    } else {
        run_.Resume();
    }
}

void RunPresenter::Step() {
    if (run_.State() == RunState::Idle) {
        loops_.Stop();
        stoppedAt_.reset();
        Load([this] { run_.Start(memo_); });
        run_.Pause();
        if (BreakpointNext()) {
            stoppedAt_ = run_.StepsRun();
            return;
        }
    }
    NoteStep(WatchedStep([this] { return run_.StepOnce(memo_); }));
    // Paused before the next instruction: going on runs it, breakpoint or not.
    stoppedAt_ = run_.StepsRun();
    if (const StepResult* step = run_.LastStep())
        step->ThrowIfFailed();
}

void RunPresenter::StepBack() {
    JumpTo(run_.StepsRun() - 1);
}

void RunPresenter::JumpTo(std::int64_t step) {
    if (step < 0 || !run_.JumpTo(step))
        return;
    loops_.Stop();
    // Paused before the next instruction: going on runs it, breakpoint or not; the step that
    // failed or crashed is ahead again.
    stoppedAt_ = run_.StepsRun();
    failingLine_.reset();
}

void RunPresenter::IncreaseSpeed() {
    run_.IncreaseSpeed();
}

void RunPresenter::DecreaseSpeed() {
    run_.DecreaseSpeed();
}

void RunPresenter::Reset() {
    run_.Reset();
    loops_.Stop();
}

void RunPresenter::NoteStep(const StepResult* step) {
    if (!step || !linesMatchRun_)
        return;
    const bool crashed = step->End == StepEnd::Crashed && step->Executed;
    if (step->Failed() || crashed) {
        const int line = program_.Store.SourceLine(step->Slot);
        if (line != ProgramStore::kNoLine)
            failingLine_ = line;
    }
}

void RunPresenter::TextEdited() {
    linesMatchRun_ = false;
    failingLine_.reset();
    memo_.SetMarks(std::nullopt, std::nullopt);
}

void RunPresenter::ShowDetails() {
    if (!details_) {
        details_ = new RunDetailsWindow(&window_);
        QObject::connect(details_, &RunDetailsWindow::JumpRequested, details_,
                         [this](std::int64_t step) {
                             const auto jump = [this, step] { JumpTo(step); };
                             if (handle_)
                                 handle_(jump);
                             else
                                 jump();
                         });
    }
    if (!details_->isVisible()) {
        details_->adjustSize();
        details_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
        details_->show();
    }
    details_->raise();
}

bool RunPresenter::HoldForBox() {
    if (!runTimer_->Enabled())
        return false;
    runTimer_->Hold();
    return true;
}

void RunPresenter::ReleaseAfterBox() {
    if (!closed_)
        runTimer_->Release();
}

void RunPresenter::PutCursorAfterError() {
    if (cursorLineAfterError_ && !closed_)
        memo_.PutCursorAtLine(*cursorLineAfterError_);
    cursorLineAfterError_.reset();
}

std::optional<int> RunPresenter::RunningLine() const {
    const std::optional<int> slot = NextSlot();
    if (!linesMatchRun_ || !run_.Loaded() || !slot)
        return std::nullopt;
    const int line = program_.Store.SourceLine(*slot);
    return line == ProgramStore::kNoLine ? std::nullopt : std::optional<int>(line);
}

void RunPresenter::Refresh() {
    if (closed_)
        return;
    memo_.SetMarks(RunningLine(), failingLine_);
    if (details_ && details_->isVisible())
        details_->Refresh(run_, board_, DetailNotes());
    // A screen reader hears of an endless loop once, when it is found.
    if (loops_.Found() && !loopAnnounced_)
        Announce(window_, LoopNoticeText(*loops_.Found()));
    loopAnnounced_ = loops_.Found().has_value();
    frameTimer_->SetEnabled(run_.State() == RunState::Running);
    UpdateAccessibleTexts();
}

std::optional<int> RunPresenter::NextSlot() const {
    if (run_.State() == RunState::Failed)
        return program_.ProgramCounter;
    if (!run_.Loaded() || run_.State() == RunState::Halted)
        return std::nullopt;
    const std::int32_t slot = NextFilledSlot(program_.Store, program_.ProgramCounter);
    return slot == kHalted ? std::nullopt : std::optional<int>(slot);
}

void RunPresenter::UpdateAccessibleTexts() {
    const std::optional<int> line = RunningLine();
    SetDescription(memo_, ProgramDescriptionText(line, line ? NextSlot() : std::nullopt));
    if (run_.State() == announcedState_)
        return;
    announcedState_ = run_.State();
    if (const std::optional<QString> text = RunAnnouncement(announcedState_, NextSlot()))
        Announce(window_, *text);
}

void RunPresenter::RequireRun() const {
    if (run_.History().Empty()) {
        throw RobotSimError(
            "There is no run to save yet: press \"Start\", then save its animation");
    }
}

std::string RunPresenter::Animation() const {
    RequireRun();
    std::optional<GifAnimation> gif;
    ReplayPictures(
        run_.History(), program_.Store, run_.StepsRun(),
        [&gif](const Canvas& picture, std::int64_t, std::uint32_t period) {
            if (!gif || gif->Width() != picture.Width() || gif->Height() != picture.Height()) {
                gif.emplace(picture.Width(), picture.Height());
            }
            gif->AddFrame(picture, period);
        });
    return gif->Encode();
}

RunDetailsWindow::Notes RunPresenter::DetailNotes() const {
    RunDetailsWindow::Notes notes;
    if (const StepResult* step = run_.LastStep(); step && linesMatchRun_) {
        if (const std::optional<std::string> test = SensedTestText(program_.Store, *step))
            notes.LastTest = QString::fromStdString(*test);
    }
    if (const std::optional<FoundLoop>& loop = loops_.Found())
        notes.LoopNotice = LoopNoticeText(*loop);
    return notes;
}

QString LoopNoticeText(const FoundLoop& loop) {
    const QLocale english(QLocale::English);
    return QStringLiteral("Since step %1 this run repeats itself every %2 %3: it will never finish")
        .arg(english.toString(static_cast<qlonglong>(loop.Start)),
             english.toString(static_cast<qlonglong>(loop.Length)),
             loop.Length == 1 ? QStringLiteral("step") : QStringLiteral("steps"));
}

void RunPresenter::Close() {
    closed_ = true;
    runTimer_->SetEnabled(false);
    frameTimer_->SetEnabled(false);
    if (details_)
        details_->close();
}

}  // namespace robotsim
