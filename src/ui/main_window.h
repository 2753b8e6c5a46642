#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "program/program_state.h"
#include "program/run_control.h"
#include "runtime/random_source.h"
#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/instruction_reference_window.h"
#include "ui/program_memo.h"
#include "ui/qt_timer.h"
#include "ui/run_details_window.h"
#include "ui/spin_edit.h"
#include "world/board.h"

namespace robotsim {

// The program's one window, "Robot simulation": the board picture on the left, the program
// text on the right, and below them the board size, speed, run and loading controls. Each
// handler only calls the core in a fixed order; errors of any handler are shown by the error
// display in one place and the window carries on.
//
// Named in Qt's style; the handlers keep the names of the controls and events they serve, and
// the controls their object names, by which tests find them.
class MainWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(Dialogs& dialogs, std::function<std::uint32_t()> clock = CalendarSeconds,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    const Board& board() const { return board_; }
    const ProgramState& program() const { return program_; }
    const RunControl& run() const { return run_; }
    const QtTimer& timer() const { return timer_; }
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
    // Routes the core's modal messages to the window's boxes.
    class CoreMessages final : public ModalMessage {
      public:
        explicit CoreMessages(MainWindow& window) : window_(window) {}
        void Show(const std::string& text) override;

      private:
        MainWindow& window_;
    };

    void CreateControls();
    void CreateMenuItems();
    void ConnectHandlers();
    void LayOutAnchoredControls();
    // Sizes the client area so that, with the frame the platform draws, the window's outer
    // size is outerSize_. The frame is known only once the window is shown, and a window
    // manager may report it later still.
    void ApplyOuterSize();
    // Runs one handler; shows its error, if any, and then the board's changes.
    void Handle(void (MainWindow::*handler)());
    // Shows what changed since the last time: the board picture, the marked lines, the run
    // details. Called after each handler, and at screen rate while a run goes on, never once
    // for every step.
    void RefreshView();
    // Notes what a step means for the marked lines: the line of a failing step or of the "Go"
    // that crashed.
    void NoteStep(const StepResult* step);
    // The line of the text that holds the instruction that runs next, while that is known.
    std::optional<int> RunningLine() const;
    void OnTextEdited();

    void FormCreate();
    void btnGenerateClick();
    void FitWindowToBoard();
    void btnStartClick();
    void tmrMainTimer();
    void btnIncSpeedClick();
    void btnDecSpeedClick();
    void btnResetClick();
    void mitF1Click();
    void btnProg1Click();
    void btnProg2Click();
    void btnProg3Click();
    void btnLoadClick();
    void FormClose();
    void mitPauseClick();
    void mitStepClick();
    void mitRunDetailsClick();
    void mitReferenceClick();
    void mitUndoClick();
    void mitRedoClick();
    void mitOpenBoardClick();
    void mitSaveBoardClick();
    void mitSaveProgramClick();
    void mitSavePictureClick();
    void imgMainClick();

    void CreateBoardMenuItems();
    // Asks where to save, offering the file last saved (or fallback), writes there, and
    // remembers the file.
    void SaveAs(const QString& title, QString& last, const QString& fallback,
                const QStringList& filters, const QString& suffix,
                const std::function<void(const std::string&)>& write);
    // Makes the board the one described, as "Generate Grid" makes one: new maps, the window
    // fitted to it, the size boxes showing its columns and rows.
    void ShowBoard(const BoardDescription& board);
    // Records a change of the board, made already, so that it can be undone.
    void PushBoardChange(const QString& text, BoardDescription before);
    // The hatch over the cells the robot cannot reach, when it is asked for.
    void UpdateShutOffHatch();
    // Whether a run is going, during which the board is not edited.
    bool RunGoing() const { return run_.State() == RunState::Running; }

    Dialogs& dialogs_;
    std::function<std::uint32_t()> clock_;
    CoreMessages messages_;
    SplitMixRandom random_;
    Board board_;
    ProgramState program_;
    QtTimer timer_;
    RunControl run_;
    QString lastChosenFile_;
    QSize outerSize_;
    bool closed_ = false;
    QTimer frameTimer_;
    // Whether the text's lines are still those loaded at the last "Start".
    bool linesMatchRun_ = false;
    std::optional<int> failingLine_;
    // The line to put the cursor on once an error box about it has closed.
    std::optional<int> cursorLineAfterError_;
    RunDetailsWindow* details_ = nullptr;
    InstructionReferenceWindow* reference_ = nullptr;
    QUndoStack undo_;
    QString lastProgramFile_;  // the program file last loaded or saved
    QString lastBoardFile_;
    QString lastPictureFile_;
    QPoint lastClick_;

    // The controls, in the order the window declares them.
    BoardView* imgMain = nullptr;
    QPushButton* btnStart = nullptr;
    ProgramMemo* memProg = nullptr;
    QPushButton* btnReset = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnIncSpeed = nullptr;
    QPushButton* btnDecSpeed = nullptr;
    QMenu* pumMain = nullptr;
    QAction* mitF1 = nullptr;
    QAction* mitPause = nullptr;
    QAction* mitStep = nullptr;
    QAction* mitRunDetails = nullptr;
    QAction* mitReference = nullptr;
    QAction* mitUndo = nullptr;
    QAction* mitRedo = nullptr;
    QAction* mitOpenBoard = nullptr;
    QAction* mitSaveBoard = nullptr;
    QAction* mitSaveProgram = nullptr;
    QAction* mitSavePicture = nullptr;
    QAction* mitShowShutOff = nullptr;
    QPushButton* btnProg1 = nullptr;
    QPushButton* btnProg2 = nullptr;
    QPushButton* btnProg3 = nullptr;
    QPushButton* btnLoad = nullptr;
    QLabel* Label2 = nullptr;
    SpinEdit* spinCols = nullptr;
    QLabel* Label3 = nullptr;
    SpinEdit* spinRows = nullptr;
    QLabel* Label4 = nullptr;
    SpinEdit* spinBorders = nullptr;
    QPushButton* btnGenerate = nullptr;
};

}  // namespace robotsim
