#include "runner/board_run.h"

#include <utility>

#include "program/program_state.h"
#include "program/stepper.h"
#include "runtime/errors.h"
#include "runtime/manual_timer.h"
#include "runtime/modal_message.h"
#include "runtime/random_source.h"
#include "world/board.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

// Nobody is there to close a box: the crash is read from the board afterwards.
class NoMessages final : public ModalMessage {
  public:
    void Show(const std::string&) override {}
};

}  // namespace

const char* OutcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Halted:
            return "halted";
        case RunOutcome::Crashed:
            return "crashed";
        case RunOutcome::Error:
            return "error";
        case RunOutcome::StepLimit:
            return "step limit";
        case RunOutcome::Clean:
            return "clean";
    }
    return "?";
}

BoardResult RunOnBoard(const ProgramStore& program, const BoardRunSettings& settings,
                       std::uint32_t seed, const std::function<void(const TraceLine&)>& trace) {
    SplitMixRandom random(seed);
    NoMessages messages;
    Board board(random, messages);
    board.SetDrawing(settings.Draw);
    board.GenerateBoard(settings.Cols, settings.Rows, settings.Borders);

    ProgramState state;
    state.Store = program;
    ManualTimer timer;  // time passes only on the simulated clock
    Stepper stepper(state, board, timer, messages);

    BoardResult result;
    result.Seed = seed;
    result.Cells = settings.Cols * settings.Rows;
    result.Reachable = CountReachableCells(board.Borders(), board.Robot().Col, board.Robot().Row);

    // As "Start" does: slot 0 first, one step interval from now.
    std::int32_t counter = 0;
    timer.SetInterval(static_cast<std::uint32_t>(state.StepInterval));
    timer.SetEnabled(true);
    while (true) {
        if (result.Steps >= settings.MaxSteps) {
            result.Outcome = RunOutcome::StepLimit;
            break;
        }
        result.SimulatedMs += timer.Interval();
        ++result.Steps;
        std::int32_t next = counter;
        try {
            next = stepper.ExecuteStep(counter);
        } catch (const RobotSimError& error) {
            result.Outcome = RunOutcome::Error;
            result.Message = error.what();
            break;
        }
        if (trace) {
            const RobotState& robot = board.Robot();
            trace(TraceLine{result.Steps, counter, state.Store.Slot(counter), robot.Col, robot.Row,
                            robot.Heading, next, timer.Interval()});
        }
        counter = next;
        if (board.GameOver()) {
            result.Outcome = RunOutcome::Crashed;
            break;
        }
        if (!result.StepsToClean && board.MarkedCellCount() == result.Reachable) {
            result.StepsToClean = result.Steps;
            result.MsToClean = result.SimulatedMs;
        }
        if (counter == kHalted) {
            result.Outcome = RunOutcome::Halted;
            break;
        }
        if (settings.UntilClean && result.StepsToClean) {
            result.Outcome = RunOutcome::Clean;
            break;
        }
    }
    result.Marked = board.MarkedCellCount();
    if (settings.Draw)
        result.Picture = std::move(board.Picture());
    return result;
}

}  // namespace robotsim
