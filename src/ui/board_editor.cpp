#include "ui/board_editor.h"

#include <optional>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "ui/accessible_texts.h"
#include "ui/board_change.h"
#include "ui/board_view.h"
#include "ui/run_presenter.h"
#include "ui/spin_edit.h"
#include "ui/window_text.h"
#include "view/board_hit.h"
#include "world/board_click.h"
#include "world/board_file.h"
#include "world/board_words.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

// The most changes of the board that can be undone.
constexpr int kUndoSteps = 500;

}  // namespace

BoardEditor::BoardEditor(Board& board, BoardView& view, const RunPresenter& run, SpinEdit& cols,
                         SpinEdit& rows, SpinEdit& borders, std::function<void()> fitWindow)
    : board_(board),
      view_(view),
      run_(run),
      cols_(cols),
      rows_(rows),
      borders_(borders),
      fitWindow_(std::move(fitWindow)) {
    undo_.setUndoLimit(kUndoSteps);
    QObject::connect(&undo_, &QUndoStack::indexChanged, &undo_, [this] {
        ++changes_;
        if (changed_)
            changed_();
    });
}

// The undo stack tells of its clearing while it is destroyed, when whoever listens to the
// board's changes may be gone already.
BoardEditor::~BoardEditor() {
    QObject::disconnect(&undo_, nullptr, nullptr, nullptr);
}

void BoardEditor::Generate() {
    const int cols = cols_.ReadValue();
    const int rows = rows_.ReadValue();
    const int borders = borders_.ReadValue();
    std::optional<BoardDescription> before;
    // The first board has nothing before it, so making it adds no undo step.
    if (board_.Exists())
        before = board_.Describe();
    board_.GenerateBoard(cols, rows, borders);
    fitWindow_();
    if (before)  // a board lost by a stray click comes back with "Undo"
        PushChange(Window::Tr("Generate Grid"), std::move(*before));
}

void BoardEditor::OpenBoard(const std::string& file) {
    BoardDescription opened;
    // The file is read before the board is touched, so a faulty one leaves the board and the undo
    // steps as they were.
    try {
        opened = LoadBoardFile(file);
    } catch (const BoardFileError& error) {
        throw FileError(
            FilePositionMessage(file, error.FileLine(), error.FileColumn(), error.Reason()));
    }
    OpenDescribedBoard(opened);
}

void BoardEditor::OpenDescribedBoard(const BoardDescription& board) {
    BoardDescription before = board_.Describe();
    ShowBoard(board);
    PushChange(Window::Tr("Open board"), std::move(before));
}

// Also runs on undo and redo, so it must not push a change itself. The size boxes follow the board
// shown; the borders box keeps its value.
void BoardEditor::ShowBoard(const BoardDescription& board) {
    board_.SetBoard(board);
    fitWindow_();
    cols_.setValue(board.Cols);
    rows_.setValue(board.Rows);
}

void BoardEditor::PushChange(const QString& text, BoardDescription before) {
    // The board must already be changed here, as its present state is stored as the one after. The
    // stack owns the command, and pushing it discards any changes that could still be redone.
    undo_.push(new BoardChange(text, std::move(before), board_.Describe(),
                               [this](const BoardDescription& board) { ShowBoard(board); }));
}

void BoardEditor::Undo() {
    if (!run_.Going())
        undo_.undo();
}

void BoardEditor::Redo() {
    if (!run_.Going())
        undo_.redo();
}

bool BoardEditor::CanUndo() const {
    return undo_.canUndo() && !run_.Going();
}

bool BoardEditor::CanRedo() const {
    return undo_.canRedo() && !run_.Going();
}

void BoardEditor::Edit(const std::function<std::optional<std::string>(Board&)>& edit) {
    if (run_.Going())
        return;
    // Described first, because the edit alters the board in place. An edit that returns no text
    // pushes nothing, so it must return one whenever it changed the board.
    BoardDescription before = board_.Describe();
    if (const std::optional<std::string> change = edit(board_))
        PushChange(QString::fromStdString(*change), std::move(before));
}

void BoardEditor::Click(QPoint point) {
    Edit([point](Board& board) { return ClickBoard(board, point.x(), point.y()); });
}

void BoardEditor::ToggleWallAt(Cell cell, Heading side) {
    Edit([cell, side](Board& board) { return EditWall(board, cell, side); });
}

void BoardEditor::ActOnCell(Cell cell) {
    Edit([cell](Board& board) { return EditCell(board, cell); });
}

void BoardEditor::UpdateShutOffHatch(bool shown) {
    std::vector<QRect> cells;
    const std::optional<Cell> robot = board_.RobotCell();
    // When not shown, or without a robot, the list stays empty and clears the earlier hatching.
    if (shown && robot) {
        const BoardSettings& s = board_.Settings();
        const std::vector<bool> reached = ReachableCells(board_.Borders(), robot->Col, robot->Row);
        // QRect takes a width and a height, not a far corner: Left 10 and Right 30 give a width of
        // 20.
        for (const PixelRect& area : ShutOffAreas(board_.Style(), s.Cols, s.Rows, reached))
            cells.emplace_back(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
    }
    view_.SetHatched(std::move(cells));
}

QString BoardEditor::CellWords(Cell cell) const {
    QString text = QString::fromStdString(CellText(board_, cell));
    // A prediction drawn there is on the screen only, so the words say it.
    for (const RobotOutline& outline : view_.Outlines()) {
        if (outline.Dashed && outline.At == cell)
            text = Window::Tr("%1; your prediction, %2")
                       .arg(text, QString::fromStdString(FacingText(outline.Facing)));
    }
    return text;
}

void BoardEditor::ConnectKeys(QWidget& window,
                              const std::function<void(const std::function<void()>&)>& handle) {
    const auto sayEdit = [this, &window](const std::function<void()>& edit,
                                         const std::function<std::string(bool)>& said) {
        if (run_.Going())
            return edit();  // refused, as a click is
        const std::uint64_t before = board_.Revision();
        edit();
        Announce(window, said(board_.Revision() != before));
    };
    QObject::connect(
        &view_, &BoardView::WallKey, &window, [this, handle, sayEdit](Cell cell, Heading side) {
            handle([this, sayEdit, cell, side] {
                sayEdit([&] { ToggleWallAt(cell, side); },
                        [&](bool changed) { return WallEditText(board_, cell, side, changed); });
            });
        });
    QObject::connect(&view_, &BoardView::CellKey, &window, [this, handle, sayEdit](Cell cell) {
        handle([this, sayEdit, cell] {
            sayEdit([&] { ActOnCell(cell); }, [&](bool) { return CellEditText(board_, cell); });
        });
    });
    QObject::connect(&view_, &BoardView::CursorMoved, &window,
                     [this, &window](Cell cell) { Announce(window, CellWords(cell)); });
}

}  // namespace robotsim
