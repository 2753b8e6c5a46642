// The window's ways of watching a run: the context menu, pausing and single steps, the marked
// lines of the program text, the run details and the instruction reference.
#include <QContextMenuEvent>
#include <QKeySequence>

#include "program/stepper.h"
#include "runtime/errors.h"
#include "ui/main_window.h"

namespace robotsim {
namespace {

// About the rate at which a screen shows frames.
constexpr int kFrameMs = 16;

// The window becomes the action's parent and so deletes it, and addAction ties the keys to the
// window itself, so they work while no menu is open.
QAction* MenuItem(QWidget* window, const char* name, const QString& caption,
                  const QList<QKeySequence>& keys) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);  // wherever the focus is in the window
    window->addAction(action);
    return action;
}

}  // namespace

void MainWindow::CreateMenuItems() {
    mitPause = MenuItem(this, "mitPause", QStringLiteral("Pause"), {QKeySequence(Qt::Key_F8)});
    mitStep = MenuItem(this, "mitStep", QStringLiteral("Step"), {QKeySequence(Qt::Key_F10)});
    mitRunDetails =
        MenuItem(this, "mitRunDetails", QStringLiteral("Run details"), {QKeySequence(Qt::Key_F9)});
    mitReference = MenuItem(this, "mitReference", QStringLiteral("Instruction reference"),
                            {QKeySequence(Qt::SHIFT | Qt::Key_F1)});
    pumMain->addAction(mitPause);
    pumMain->addAction(mitStep);
    pumMain->addSeparator();
    pumMain->addAction(mitRunDetails);
    pumMain->addAction(mitReference);
    CreateBoardMenuItems();
    // actions() gives the list as it is now, so an item added to pumMain after this point would be
    // missing from the menus of the text box and the spin boxes. They share the same QAction
    // objects, so one setText or setEnabled shows in every one of these menus.
    memProg->SetExtraActions(pumMain->actions());
    for (SpinEdit* spin : {spinCols, spinRows, spinBorders})
        spin->SetExtraActions(pumMain->actions());
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Refreshing first makes the captions and enabled states fit the run at the moment the menu
    // opens.
    RefreshView();
    pumMain->exec(event->globalPos());
}

void MainWindow::mitPauseClick() {
    if (run_.State() == RunState::Running) {
        run_.Pause();
    } else {
        run_.Resume();
    }
}

// A step from Idle starts with the old failing line cleared and linesMatchRun_ false, so NoteStep
// marks nothing from the earlier match between lines and slots.
void MainWindow::mitStepClick() {
    const bool loading = run_.State() == RunState::Idle;
    if (loading) {
        failingLine_.reset();
        linesMatchRun_ = false;
    }
    try {
        NoteStep(run_.StepOnce(*memProg));
    } catch (const RobotSimError& error) {
        if (error.HasLine())
            failingLine_ = cursorLineAfterError_ = error.Line();
        throw;
    }
    // Reached only when StepOnce did not throw; after an error linesMatchRun_ stays false and
    // RunningLine gives no line.
    if (loading)
        linesMatchRun_ = true;
    // This comes last because it can leave the method by an exception, when the failing line and
    // linesMatchRun_ are already up to date.
    if (const StepResult* step = run_.LastStep())
        step->ThrowIfFailed();
}

// A crash counts only if the step was executed. A slot without a source line leaves the earlier
// failingLine_ in place.
void MainWindow::NoteStep(const StepResult* step) {
    if (!step || !linesMatchRun_)
        return;
    const bool crashed = step->End == StepEnd::Crashed && step->Executed;
    if (step->Failed() || crashed) {
        const int line = program_.Store.SourceLine(step->Slot);
        if (line != ProgramStore::kNoLine)
            failingLine_ = line;
    }
}

void MainWindow::mitRunDetailsClick() {
    if (!details_)
        details_ = new RunDetailsWindow(this);
    // Only a hidden window is placed, so one already open stays where the user moved it. With a
    // frame at x 100 and 800 wide, topRight() is at 899 and the details open at 907.
    if (!details_->isVisible()) {
        details_->adjustSize();
        details_->move(frameGeometry().topRight() + QPoint(8, 0));
        details_->show();
    }
    details_->raise();
}

void MainWindow::mitReferenceClick() {
    if (!reference_)
        reference_ = new InstructionReferenceWindow(this);
    reference_->show();
    reference_->raise();
    reference_->activateWindow();
}

void MainWindow::OnTextEdited() {
    // The lines no longer match the slots loaded at the last "Start".
    linesMatchRun_ = false;
    failingLine_.reset();
    memProg->SetMarks(std::nullopt, std::nullopt);
}

// The line is looked up from the slot NextFilledSlot returns, not from the program counter
// directly.
std::optional<int> MainWindow::RunningLine() const {
    if (!linesMatchRun_ || !run_.Loaded() || run_.State() == RunState::Halted)
        return std::nullopt;
    const std::int32_t slot = NextFilledSlot(program_.Store, program_.ProgramCounter);
    if (slot == kHalted)
        return std::nullopt;
    const int line = program_.Store.SourceLine(slot);
    return line == ProgramStore::kNoLine ? std::nullopt : std::optional<int>(line);
}

void MainWindow::RefreshView() {
    if (closed_)
        return;
    imgMain->ShowChanges();
    memProg->SetMarks(RunningLine(), failingLine_);
    const RunState state = run_.State();
    mitPause->setText(state == RunState::Paused ? QStringLiteral("Resume")
                                                : QStringLiteral("Pause"));
    mitPause->setEnabled(state == RunState::Running || state == RunState::Paused);
    if (details_ && details_->isVisible())
        details_->Refresh(run_, board_);
    mitUndo->setEnabled(undo_.canUndo() && !RunGoing());
    mitRedo->setEnabled(undo_.canRedo() && !RunGoing());
    UpdateShutOffHatch();
    // Starting an active timer would begin its interval again, so refreshes closer together than
    // kFrameMs could keep it from firing.
    if (state == RunState::Running && !frameTimer_.isActive())
        frameTimer_.start(kFrameMs);
    if (state != RunState::Running)
        frameTimer_.stop();
}

}  // namespace robotsim
