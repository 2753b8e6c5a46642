// Boards and programs to keep: board files opened and saved, the program and the picture
// saved, the board edited by clicks, every change of the board undone and redone, and the
// cells the robot cannot reach hatched.
#include <QDir>
#include <QKeySequence>

#include "runtime/atomic_file.h"
#include "runtime/errors.h"
#include "ui/board_change.h"
#include "ui/main_window.h"
#include "view/board_hit.h"
#include "view/png_writer.h"
#include "world/board_file.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

// The most changes of the board that can be undone.
constexpr int kUndoSteps = 500;

const QStringList kBoardFilters{QStringLiteral("Board files (*.board)"),
                                QStringLiteral("All Files (*)")};
const QStringList kTextFilters{QStringLiteral("Text Files (*.txt)"),
                               QStringLiteral("All Files (*)")};
const QStringList kPictureFilters{QStringLiteral("PNG pictures (*.png)"),
                                  QStringLiteral("All Files (*)")};

// The action is added to the window as well as later to the menu, so its shortcut works while the
// menu is closed. An empty key list leaves it without one.
QAction* BoardMenuItem(QWidget* window, const char* name, const QString& caption,
                       const QList<QKeySequence>& keys = {}) {
    auto* action = new QAction(caption, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// The file used last wins; otherwise the fallback name is placed in the current folder, so
// "board.board" in /work becomes /work/board.board.
QString Preset(const QString& last, const QString& fallback) {
    return last.isEmpty() ? QDir::current().absoluteFilePath(fallback) : last;
}

}  // namespace

void MainWindow::CreateBoardMenuItems() {
    // QUndoStack accepts a limit only while it is empty, so this has to precede the first push.
    // Past the limit, the oldest change is dropped.
    undo_.setUndoLimit(kUndoSteps);
    mitUndo = BoardMenuItem(this, "mitUndo", QStringLiteral("Undo"), {QKeySequence::Undo});
    mitRedo = BoardMenuItem(
        this, "mitRedo", QStringLiteral("Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mitOpenBoard = BoardMenuItem(this, "mitOpenBoard", QStringLiteral("Open board…"),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    mitSaveBoard = BoardMenuItem(this, "mitSaveBoard", QStringLiteral("Save board…"),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    mitSaveProgram = BoardMenuItem(this, "mitSaveProgram", QStringLiteral("Save program…"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_S)});
    mitSavePicture = BoardMenuItem(this, "mitSavePicture", QStringLiteral("Save picture…"));
    mitShowShutOff = BoardMenuItem(this, "mitShowShutOff", QStringLiteral("Show shut-off cells"));
    mitShowShutOff->setCheckable(true);
    pumMain->addSeparator();
    pumMain->addAction(mitUndo);
    pumMain->addAction(mitRedo);
    pumMain->addSeparator();
    pumMain->addAction(mitOpenBoard);
    pumMain->addAction(mitSaveBoard);
    pumMain->addAction(mitSaveProgram);
    pumMain->addAction(mitSavePicture);
    pumMain->addSeparator();
    pumMain->addAction(mitShowShutOff);
}

// Opening, undoing and redoing all end here. The board is set first, because FitWindowToBoard
// reads its settings, and the spin boxes follow so that they show the same size. It pushes nothing
// itself, so undoing does not record a new change.
void MainWindow::ShowBoard(const BoardDescription& board) {
    board_.SetBoard(board);
    FitWindowToBoard();
    spinCols->setValue(board.Cols);
    spinRows->setValue(board.Rows);
}

// Call it after the change has been made: the caller hands over the earlier state, and the later
// one is read from the board here. The stack takes ownership of the command and calls its redo()
// during push, when the board is already in the later state.
void MainWindow::PushBoardChange(const QString& text, BoardDescription before) {
    undo_.push(new BoardChange(text, std::move(before), board_.Describe(),
                               [this](const BoardDescription& board) { ShowBoard(board); }));
}

// Ignored during a run, as redoing and clicking are. With nothing to undo, the stack does nothing.
void MainWindow::mitUndoClick() {
    if (!RunGoing())
        undo_.undo();
}

void MainWindow::mitRedoClick() {
    if (!RunGoing())
        undo_.redo();
}

void MainWindow::mitOpenBoardClick() {
    const auto file = dialogs_.ChooseFileToOpen(this, QStringLiteral("Open board"),
                                                QDir::currentPath(), lastBoardFile_, kBoardFilters);
    if (!file)
        return;
    // The file is read into a separate description first, so one that cannot be read leaves the
    // board, the undo stack and the remembered file as they were.
    BoardDescription opened;
    try {
        opened = LoadBoardFile(file->toStdString());
    } catch (const BoardFileError& error) {
        std::string where = file->toStdString() + ", line " + std::to_string(error.FileLine());
        if (error.FileColumn() > 0)
            where += ", column " + std::to_string(error.FileColumn());
        throw FileError(where + ": " + error.Reason());
    }
    // Must be taken before ShowBoard replaces the board, or undoing would lead back to the opened
    // one.
    BoardDescription before = board_.Describe();
    ShowBoard(opened);
    lastBoardFile_ = *file;
    PushBoardChange(QStringLiteral("Open board"), std::move(before));
}

// The common path of the three save commands; they differ in the names, filters and the write
// function. A cancelled dialog writes nothing.
void MainWindow::SaveAs(const QString& title, QString& last, const QString& fallback,
                        const QStringList& filters, const QString& suffix,
                        const std::function<void(const std::string&)>& write) {
    const auto file = dialogs_.ChooseFileToSave(this, title, QDir::currentPath(),
                                                Preset(last, fallback), filters, suffix);
    if (!file)
        return;
    // If the write throws, last keeps its old value, so only a file that was really written is
    // proposed next time.
    write(file->toStdString());
    last = *file;
}

// Shares lastBoardFile_ with opening, so a board that was opened is proposed under its own name.
void MainWindow::mitSaveBoardClick() {
    SaveAs(QStringLiteral("Save board"), lastBoardFile_, QStringLiteral("board.board"),
           kBoardFilters, QStringLiteral("board"),
           [this](const std::string& file) { SaveBoardFile(file, board_.Describe()); });
}

void MainWindow::mitSaveProgramClick() {
    SaveAs(QStringLiteral("Save program"), lastProgramFile_, QStringLiteral("program.txt"),
           kTextFilters, QStringLiteral("txt"), [this](const std::string& file) {
               WriteFileAtomically(file, memProg->toPlainText().toStdString());
           });
}

void MainWindow::mitSavePictureClick() {
    SaveAs(QStringLiteral("Save picture"), lastPictureFile_, QStringLiteral("board.png"),
           kPictureFilters, QStringLiteral("png"),
           [this](const std::string& file) { SavePng(board_.Picture(), file); });
}

// Works out what lies under the last click and makes at most one change, which becomes one undo
// step.
void MainWindow::imgMainClick() {
    if (RunGoing())
        return;
    const BoardSettings& s = board_.Settings();
    const BoardHit hit = HitTest(board_.Style(), s.Cols, s.Rows, lastClick_.x(), lastClick_.y());
    // Taken before it is known whether anything will change, because each case alters the board
    // first and pushes afterwards; a click on nothing just drops it.
    BoardDescription before = board_.Describe();
    switch (hit.What) {
        case BoardHit::Kind::WallPlace:
            board_.ToggleWall(hit.Where, hit.Side);
            PushBoardChange(QStringLiteral("Wall"), std::move(before));
            break;
        case BoardHit::Kind::CellInside:
            // Without a robot on the board the comparison is false, so the click places one.
            if (board_.RobotCell() == hit.Where) {
                board_.TurnRobotRight();
                PushBoardChange(QStringLiteral("Turn the robot"), std::move(before));
            } else {
                board_.PlaceRobotAt(hit.Where);
                PushBoardChange(QStringLiteral("Place the robot"), std::move(before));
            }
            break;
        case BoardHit::Kind::Nothing:
            break;
    }
}

// Collects a rectangle for each cell the robot cannot reach from where it stands. With the item
// unchecked or no robot, the list stays empty.
void MainWindow::UpdateShutOffHatch() {
    std::vector<QRect> cells;
    const std::optional<Cell> robot = board_.RobotCell();
    if (mitShowShutOff->isChecked() && robot) {
        const std::vector<bool> reached = ReachableCells(board_.Borders(), robot->Col, robot->Row);
        const BoardSettings& s = board_.Settings();
        const int size = s.CellSize;
        for (std::int32_t c = 0; c < s.Cols; ++c) {
            for (std::int32_t r = 0; r < s.Rows; ++r) {
                // The cells are stored column by column: with 8 rows, column 2 and row 3 is index
                // 2 * 8 + 3 = 19. At a cell size of 20 its rectangle starts at (41, 61) and is 19
                // wide and high, so it covers x from 41 to 59 and leaves out the pixels at 40 and
                // 60, where the cells meet.
                if (!reached[static_cast<std::size_t>(c) * s.Rows + r])
                    cells.emplace_back(c * size + 1, r * size + 1, size - 1, size - 1);
            }
        }
    }
    // Called with an empty list too, so that earlier hatching is replaced and does not linger.
    imgMain->SetHatched(std::move(cells));
}

}  // namespace robotsim
