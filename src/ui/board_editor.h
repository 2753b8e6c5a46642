#pragma once

#include <QPoint>
#include <QString>
#include <QUndoStack>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "world/board.h"
#include "world/board_description.h"

namespace robotsim {

class BoardView;
class RunPresenter;
class SpinEdit;

// Changes the board in the window: "Generate Grid", an opened board file, and clicks on the
// board (a wall added or taken away, the robot placed or turned), each of them undone and
// redone as a whole on its undo stack. It also keeps the hatch over the cells the robot cannot
// reach. While a run goes, clicks and undo change nothing. After a change that may give the
// board another size, it asks the window to fit itself to the picture.
class BoardEditor {
  public:
    BoardEditor(Board& board, BoardView& view, const RunPresenter& run, SpinEdit& cols,
                SpinEdit& rows, SpinEdit& borders, std::function<void()> fitWindow);
    ~BoardEditor();
    BoardEditor(const BoardEditor&) = delete;
    BoardEditor& operator=(const BoardEditor&) = delete;

    // "Generate Grid": a new board of the size boxes' size, undoable unless it is the first.
    void Generate();
    // "Open board…": the board of a file, read by the one reader; throws FileError naming
    // the file, line and column, and changes nothing, when it cannot be read.
    void OpenBoard(const std::string& file);
    // The same with a board already read, as a challenge gives its boards.
    void OpenDescribedBoard(const BoardDescription& board);
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // A click at a point of the picture.
    void Click(QPoint point);
    // The same edits by the keyboard: the wall on a side of a cell added or taken away (not
    // the frame's), and the robot put on a cell, or turned right when it stands there.
    void ToggleWallAt(Cell cell, Heading side);
    void ActOnCell(Cell cell);
    // Hatches the shut-off cells when asked to, and no cells otherwise.
    void UpdateShutOffHatch(bool shown);
    // How many times the board was changed, undone or redone; changed hears of each.
    std::uint64_t Changes() const { return changes_; }
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }
    // A blind learner edits by keys on the board view: each edit is said (what it changed),
    // each move of the view's cursor the cell, through the window's handler.
    void ConnectKeys(QWidget& window,
                     const std::function<void(const std::function<void()>&)>& handle);

  private:
    // An edit by hand, refused while a run goes, undoable when it changed the board.
    void Edit(const std::function<std::optional<std::string>(Board&)>& edit);
    // Makes the board the one described, as "Generate Grid" makes one: new maps, the window
    // fitted to it, the size boxes showing its columns and rows.
    void ShowBoard(const BoardDescription& board);
    // A cell as the cell cursor meets it, with a prediction drawn on it.
    QString CellWords(Cell cell) const;
    // Records a change of the board, made already, so that it can be undone.
    void PushChange(const QString& text, BoardDescription before);

    Board& board_;
    BoardView& view_;
    const RunPresenter& run_;
    SpinEdit& cols_;
    SpinEdit& rows_;
    SpinEdit& borders_;
    std::function<void()> fitWindow_;
    QUndoStack undo_;
    std::uint64_t changes_ = 0;
    std::function<void()> changed_;
};

}  // namespace robotsim
