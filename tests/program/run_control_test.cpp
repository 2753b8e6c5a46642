/*
 * Checks how a run control drives a program through its timer, with the ticks called by hand so
 * that timer, counter and robot can be examined between steps. Starting loads the text, sets the
 * counter to slot 0 and switches the timer on; a tick then runs a step and sets the period until
 * the next one. A halt, a reset, a crash or a failed step switches the timer off. The speed
 * buttons change the period but do not start a run.
 */
#include "program/run_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program_fixture.h"
#include "runtime/errors.h"

namespace robotsim {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, StartLoadsTheTextAndRunsFromSlotZeroAfterOneInterval) {
    PlaceAt(4, 4, 0);
    // The stale counter and the unusual interval show that a start resets the first and takes over
    // the second.
    program.ProgramCounter = 7;
    program.StepInterval = 30;
    Load({"00Turn", "01Go"});
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 30u);
    EXPECT_EQ(program.ProgramCounter, 0);
    EXPECT_EQ(program.Store.Slot(1), "Go");
    EXPECT_EQ(robot().Heading, 0);  // nothing runs before the first tick
}

TEST_F(ProgramTest, StartDuringARunBeginsAgainAtSlotZeroWithTheNewText) {
    Load({"00Turn", "01Turn", "02Turn"});
    run.Tick();
    run.Tick();
    Load({"00Go"});
    EXPECT_EQ(program.ProgramCounter, 0);
    EXPECT_EQ(program.Store.Slot(1), "");
    // Two Turns took the heading from 0 over 3 to 2. With heading 2 a Go raises the row, so the
    // next tick leads from row 4 to 5.
    EXPECT_EQ(robot().Heading, 2);  // the robot stays as it was
    run.Tick();
    EXPECT_EQ(robot().Row, 5);
}

TEST_F(ProgramTest, FailedStartLeavesTheRunIdle) {
    Load({"00Go"});
    run.Tick();
    // The step interval and the timer's period now differ, so a failed start that still set the
    // period would show 20 instead of 1.
    program.StepInterval = 20;
    timer.SetInterval(1);
    EXPECT_THROW(Load({"00Go", "5Go"}), ConversionError);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(program.ProgramCounter, 1);
    EXPECT_EQ(timer.Interval(), 1u);
    EXPECT_EQ(program.Store.Slot(0), "Go");
    // This number converts but is out of range: another error type, the same idle outcome.
    EXPECT_THROW(Load({"-1Go"}), ProgramError);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(ProgramTest, HaltingSwitchesTheTimerOffAndKeepsTheCounter) {
    Load({"00Turn"});
    run.Tick();
    // Slot 1 and those after it are empty, so this tick finds nothing to run and sets the counter
    // to -1.
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, -1);
    EXPECT_FALSE(timer.Enabled());
    run.Tick();  // a tick that still arrives does nothing
    EXPECT_EQ(program.ProgramCounter, -1);
    EXPECT_EQ(robot().Heading, 3);
    run.IncreaseSpeed();
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 40u);
}

TEST_F(ProgramTest, SpeedButtonsStepByTenStopAtTenAndSetTheTimerAtOnce) {
    PlaceAt(4, 4, 0);
    std::vector<int> faster;
    for (int i = 0; i < 5; ++i) {
        run.IncreaseSpeed();
        faster.push_back(program.StepInterval);
        EXPECT_EQ(timer.Interval(), static_cast<unsigned>(program.StepInterval));
    }
    // From 50 the interval falls by ten a press and stays at 10 on the fifth.
    EXPECT_EQ(faster, (std::vector<int>{40, 30, 20, 10, 10}));
    run.DecreaseSpeed();
    run.DecreaseSpeed();
    EXPECT_EQ(program.StepInterval, 30);
    EXPECT_EQ(timer.Interval(), 30u);
    EXPECT_FALSE(timer.Enabled());  // neither button starts a run
}

TEST_F(ProgramTest, SpeedButtonReplacesAQuickPeriodDuringARun) {
    Load({"00Clean", "01Go"});
    run.Tick();
    // Clean is followed after 1 ms instead of the step interval.
    EXPECT_EQ(timer.Interval(), 1u);
    run.DecreaseSpeed();
    // The button raises 50 to 60 and sets the timer at once, without waiting for the next step.
    EXPECT_EQ(timer.Interval(), 60u);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(ProgramTest, SettingTheTimerToItsCurrentValueDoesNotRestartIt) {
    Load({"00Go", "01Go"});
    // Counted after the start, which may restart the timer itself.
    const int restarts = timer.restarts;
    run.Tick();  // sets the interval to the 50 it already has
    EXPECT_EQ(timer.restarts, restarts);
}

TEST_F(ProgramTest, AStretchOfQuickStepsKeepsThePeriodRunning) {
    // Both targets of the test are slot 0, so the run alternates between two quick steps whatever
    // the test finds.
    Load({"00Clean", "01Can(00,00)"});
    run.Tick();  // 50 ms becomes 1 ms: one restart
    const int restarts = timer.restarts;
    for (int i = 0; i < 10; ++i)
        run.Tick();
    EXPECT_EQ(timer.restarts, restarts);
    EXPECT_EQ(timer.Interval(), 1u);
}

TEST_F(ProgramTest, ResetStopsTheRunAndClearsTheMarksOnly) {
    Load({"00Clean", "01Go", "02Clean", "03Turn"});
    for (int i = 0; i < 3; ++i)
        run.Tick();
    run.Reset();
    EXPECT_FALSE(timer.Enabled());
    // The three ticks marked (4, 4), moved up a row and marked again. Counter and robot stay
    // there; only the marks go.
    EXPECT_EQ(program.ProgramCounter, 3);
    EXPECT_EQ(robot().Row, 3);
    EXPECT_FALSE(board.IsCellClean());
    EXPECT_EQ(robot().CleanMap.At(4, 4), 0);
    run.IncreaseSpeed();
    run.DecreaseSpeed();
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(ProgramTest, AFailedStepStopsTheRunBeforeItsErrorAndKeepsTheCounter) {
    Load({"00Turn", "01Can(x,3)", "02Go"});
    run.Tick();
    // A period other than the step interval of 50 reveals whether the failing tick still sets it.
    timer.SetInterval(1);
    // The error comes back inside the step's result, so Tick itself does not throw; ThrowIfFailed
    // raises it with its own type.
    const auto step = run.Tick();
    ASSERT_TRUE(step && step->Failed());
    EXPECT_EQ(step->ErrorMessage(), "'x' is not a valid integer value");
    EXPECT_THROW(step->ThrowIfFailed(), ConversionError);
    EXPECT_EQ(run.State(), RunState::Failed);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(program.ProgramCounter, 1);
    EXPECT_EQ(timer.Interval(), 1u);  // the period is set only after the cutting
    EXPECT_EQ(robot().Heading, 3);
}

TEST_F(ProgramTest, CrashStopsTheRunBeforeGameOverIsShown) {
    // In row 0 with heading 0 the robot faces the frame, so the first Go crashes.
    PlaceAt(4, 0, 0);
    Load({"00Go", "01Turn"});
    run.Tick();
    EXPECT_TRUE(board.GameOver());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Game Over!"});
    // The fake records the timer's state at the moment of the message: it must be off by then, or
    // ticks could arrive while the message is open.
    EXPECT_EQ(messages.timerOnWhenShown, std::vector<bool>{false});
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(ProgramTest, StartAfterACrashSaysGameOverAgainAndStops) {
    PlaceAt(4, 0, 0);
    Load({"00Go", "01Turn"});
    run.Tick();
    Load({"00Turn"});
    run.Tick();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Game Over!", "Game Over!"}));
    EXPECT_EQ(messages.timerOnWhenShown, (std::vector<bool>{false, false}));
    EXPECT_FALSE(timer.Enabled());
    // The crash belongs to the board and outlasts a new start, so the tick repeats the message and
    // leaves the Turn in slot 0 unrun.
    EXPECT_EQ(program.ProgramCounter, 0);

    // The draws give column 2, row 2 and heading 1, from where a Go leads to column 3.
    random.Push({2, 2, 1});
    board.GenerateBoard(15, 9, 0);  // a new board lets the run go on
    Load({"00Go"});
    run.Tick();
    EXPECT_EQ(robot().Col, 3);
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(ProgramTest, NewBoardDuringARunCarriesOnFromTheSameSlot) {
    Load({"00Turn", "01Turn", "02Go", "03Go"});
    run.Tick();
    run.Tick();
    // The new robot starts at column 7, row 7 with heading 0, so the Go in slot 2 leads to row 6.
    // The old heading 2 would have led to row 8.
    random.Push({7, 7, 0});
    board.GenerateBoard(15, 9, 0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(program.ProgramCounter, 2);
    run.Tick();
    EXPECT_EQ(robot().Col, 7);
    EXPECT_EQ(robot().Row, 6);
}

}  // namespace
}  // namespace robotsim
