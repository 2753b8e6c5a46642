#pragma once

#include <QAction>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "program/program_state.h"
#include "program/run_control.h"
#include "runtime/random_source.h"
#include "ui/dialogs.h"
#include "ui/lesson_parts.h"
#include "ui/tick_timer.h"
#include "ui/window_controls.h"
#include "ui/window_layout.h"
#include "world/board.h"

namespace robotsim {

class BoardEditor;
class FileActions;
class InstructionReferenceWindow;
class PredictionActions;
class RunPresenter;
class TextCheckActions;

// The program's one window, "Robot simulation": the board picture on the left, the program
// text on the right, and below them the board size, speed, run and loading controls; with a
// challenge or a course open, the lesson panel beside them. It holds the controls, their layout,
// the context menu and the wiring; what the controls do lives in parts: the run presenter (the
// run, its timers, the marked lines, the run details), the board editor (generating, opening,
// clicking and undoing boards), the file actions (the shipped programs, loading and saving) and
// the lesson's parts (the lesson panel's challenge and course, the teacher's gradings). Every
// handler runs through one place that shows its error, if any, and the window carries on. The
// controls themselves are made in window_controls, the menu's items are listed in menu_items and
// the places in window_layout.
class MainWindow final : public QWidget {
    Q_OBJECT
  public:
    // shippedFolder holds the installed copies of the shipped programs, for "Prog 1" to
    // "Prog 3" when the current folder has none.
    // work makes what a challenge's check runs on (a thread of its own when none is given).
    MainWindow(Dialogs& dialogs, TimerFactory& timers,
               std::function<std::uint32_t()> clock = CalendarSeconds, QString shippedFolder = {},
               QWidget* parent = nullptr, WorkRunnerFactory work = nullptr);
    ~MainWindow() override;

    // Opens a board file as "Open board…" does; one that cannot be read is reported in a box
    // and the window goes on as it was. For a file named on the command line.
    void OpenBoardFile(const QString& file);
    // Opens a challenge file as "Open challenge…" does.
    void OpenChallengeFile(const QString& file);
    ChallengeActions& challenges() const { return lessons_->Challenges(); }
    CourseActions& courses() const { return lessons_->Courses(); }

    const Board& board() const { return board_; }
    const ProgramState& program() const { return program_; }
    const RunControl& run() const;
    const Timer& timer() const;
    // The window's outer size, frame and title bar included (the same as its size where no
    // window manager draws a frame).
    QSize OuterSize() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void CreateMenuItems();
    void ConnectHandlers();
    // Lays the window out anew for the captions of the language in use and its direction.
    void LayOutForLanguage();
    void LayOutAnchoredControls();
    // The lesson panel's size while it is open; none while it is closed.
    QSize PanelSize();
    // Fits the window to the board picture's size.
    void FitWindowToBoard();
    // Sizes the client area so that, with the frame the platform draws, the window's outer
    // size is outerSize_. The frame is known only once the window is shown, and a window
    // manager may report it later still.
    void ApplyOuterSize();
    // Runs one handler; shows its error, if any, and then the board's changes (at once, or for
    // a run's tick at screen rate).
    void Handle(const std::function<void()>& handler, bool tick = false);
    // Shows what changed since the last time: the board picture, the marked lines, the run
    // details, the menu items' states. Called after each handler, and at screen rate while a
    // run goes on, never once for every step.
    void RefreshView();

    void FormCreate();
    void FormClose();
    void ShowHelpNotice();
    // A context-menu item by its object name.
    QAction* Item(const char* name) const;

    Dialogs& dialogs_;
    std::function<std::uint32_t()> clock_;
    SplitMixRandom random_;
    Board board_;
    ProgramState program_;
    WindowLayout layout_;
    QSize outerSize_;
    bool closed_ = false;
    InstructionReferenceWindow* reference_ = nullptr;

    WindowControls controls_;
    // The menu's items that the window reads again; the others it finds by name.
    QAction* mitPause = nullptr;
    QAction* mitUndo = nullptr;
    QAction* mitRedo = nullptr;
    QAction* mitShowShutOff = nullptr;

    // The parts, made once the controls they work on exist.
    std::unique_ptr<RunPresenter> presenter_;
    std::unique_ptr<BoardEditor> editor_;
    std::unique_ptr<FileActions> files_;
    std::unique_ptr<LessonParts> lessons_;
    std::unique_ptr<TextCheckActions> textCheck_;
    std::unique_ptr<PredictionActions> predictions_;
};

}  // namespace robotsim
