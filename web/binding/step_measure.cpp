/*
 * Times the default program in two ways, both as steps a second by the steady clock. One drives a
 * RunControl tick by tick over a board set up before the clock starts; the other hands the
 * settings and the seed to RunOnBoard, so whatever that call sets up is timed as well.
 */
#include "step_measure.h"

#include <chrono>

#include "batch/board_run.h"
#include "program/program_state.h"
#include "program/program_text.h"
#include "program/run_control.h"
#include "runtime/manual_timer.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board.h"

namespace robotsim {

// The same ticks as the native core's benchmark of the default program: a 30 x 30 board
// with 30 borders from seed 11, its repaints taken as the window takes them.
double DefaultProgramStepsPerSecond(int steps, bool drawing) {
    SplitMixRandom random(11);
    ManualTimer timer;
    Board board(random);
    board.SetDrawing(drawing);
    board.GenerateBoard(30, 30, 30);
    ProgramState program;
    RunControl run(program, board, timer, nullptr);
    run.Start(LineList::FromText(kDefaultProgram));
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < steps; ++k) {
        run.Tick();
        board.Picture().TakeDirtyRect();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // A run too short for the clock to see gives 0 instead of a division by zero; 5000 steps in
    // 0.25 s give 20000.
    return took.count() > 0 ? steps / took.count() : 0;
}

double DefaultProgramCheckStepsPerSecond(int steps) {
    ProgramStore program;
    LoadProgram(program, LineList::FromText(kDefaultProgram));
    BoardRunSettings settings;
    settings.Cols = 30;
    settings.Rows = 30;
    settings.Borders = 30;
    settings.MaxSteps = steps;
    const auto start = std::chrono::steady_clock::now();
    const BoardResult result = RunOnBoard(program, settings, 11);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Counts the steps the run reports, as it may end before MaxSteps.
    return took.count() > 0 ? static_cast<double>(result.Steps) / took.count() : 0;
}

}  // namespace robotsim
