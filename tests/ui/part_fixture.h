#pragma once

#include <QTest>
#include <QWidget>

#include "program/program_state.h"
#include "runtime/random_source.h"
#include "ui/board_view.h"
#include "ui/fake_dialogs.h"
#include "ui/fake_timers.h"
#include "ui/program_memo.h"
#include "ui/run_presenter.h"
#include "ui/spin_edit.h"
#include "world/board.h"

namespace robotsim::testing {

// One part of the window on its own: a plain widget for a window, the text box and the board
// view the parts work on, a board, fake boxes and fake timers, and the run presenter, which
// the other parts ask whether a run goes.
struct PartFixture {
    PartFixture() {
        random.Seed(7);
        board.GenerateBoard(6, 4, 5);
        view.FitToPicture(6, 4, board.Settings().CellSize);
        presenter.ConnectTicks([this] { presenter.Tick(); }, [this] { presenter.Refresh(); });
        presenter.SetInitialSpeed();
    }

    SplitMixRandom random;
    Board board{random};
    ProgramState program;
    FakeDialogs dialogs;
    FakeTimerFactory timers;
    QWidget window;
    ProgramMemo memo{&window};
    BoardView view{board.Picture(), &window};
    SpinEdit cols{2, 30, &window};
    SpinEdit rows{2, 30, &window};
    SpinEdit borders{1, 30, &window};
    RunPresenter presenter{program, board, timers, dialogs, window, memo, view};
};

}  // namespace robotsim::testing
