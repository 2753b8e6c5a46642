#pragma once

#include <QUndoCommand>
#include <functional>

#include "world/board_description.h"

namespace robotsim {

// One change of the board that can be undone: an edit, an opened board, a generated one. It
// keeps the board before and after, whole, so that undoing gives back the walls, the robot and
// the marks exactly. The change is already made when the command is pushed.
class BoardChange final : public QUndoCommand {
  public:
    using Show = std::function<void(const BoardDescription&)>;

    BoardChange(const QString& text, BoardDescription before, BoardDescription after, Show show);

    void undo() override;
    void redo() override;

  private:
    BoardDescription before_;
    BoardDescription after_;
    Show show_;
    bool done_ = true;  // the first redo, at the push, finds the change made
};

}  // namespace robotsim
