/*
 * Hands the whole earlier or later board to a callback. QUndoStack::push calls redo itself, so
 * that first call only clears done_.
 */
#include "ui/board_change.h"

#include <utility>

namespace robotsim {

BoardChange::BoardChange(const QString& text, BoardDescription before, BoardDescription after,
                         Show show)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      show_(std::move(show)) {}

void BoardChange::undo() {
    show_(before_);
}

void BoardChange::redo() {
    if (done_) {
        done_ = false;
        return;
    }
    show_(after_);
}

}  // namespace robotsim
