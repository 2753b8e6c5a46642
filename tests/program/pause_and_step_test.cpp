// Pausing, resuming and single steps from every state of a run, on a fake timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program_fixture.h"
#include "runtime/errors.h"

namespace robotsim {
namespace {

using testing::ProgramTest;

const std::vector<std::string> kTurns{"00Turn", "01Turn", "02Turn", "03Can(00,00)"};

class PauseAndStepTest : public ProgramTest {
  protected:
    // Brings the run into the state, robot at (4, 4) facing North on an open board.
    void Reach(RunState state) {
        PlaceAt(4, state == RunState::Crashed ? 0 : 4, 0);
        switch (state) {
            case RunState::Idle:
                break;
            case RunState::Running:
                Load(kTurns);
                break;
            case RunState::Paused:
                Load(kTurns);
                run.Tick();
                run.Pause();
                break;
            case RunState::Halted:
                Load({"00Turn"});
                run.Tick();
                run.Tick();
                break;
            case RunState::Crashed:
                Load({"00Go", "01Turn"});
                run.Tick();
                break;
            case RunState::Failed:
                Load({"00Turn", "01Can(x,1)"});
                run.Tick();
                run.Tick();
                break;
        }
        ASSERT_EQ(run.State(), state);
    }
    LineList Lines(std::vector<std::string> lines) { return LineList(std::move(lines)); }
};

TEST_F(PauseAndStepTest, PauseKeepsEverythingButTheTimerAndResumeGoesOn) {
    Reach(RunState::Running);
    run.Tick();  // slot 0: Turn
    program.StepInterval = 30;
    timer.SetInterval(1);
    run.Pause();
    EXPECT_EQ(run.State(), RunState::Paused);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(program.ProgramCounter, 1);
    EXPECT_EQ(program.StepInterval, 30);
    EXPECT_EQ(timer.Interval(), 1u);
    EXPECT_EQ(program.Store.Slot(3), "Can(00,00)");
    EXPECT_EQ(run.Tick(), nullptr);  // a late tick does nothing
    EXPECT_EQ(robot().Heading, 3);

    run.Resume();
    EXPECT_EQ(run.State(), RunState::Running);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1u);
    run.Tick();
    EXPECT_EQ(program.ProgramCounter, 2);
    EXPECT_EQ(robot().Heading, 2);
}

TEST_F(PauseAndStepTest, PauseAndResumeChangeNothingInOtherStates) {
    for (const RunState state :
         {RunState::Idle, RunState::Halted, RunState::Crashed, RunState::Failed}) {
        Reach(state);
        const int counter = program.ProgramCounter;
        run.Pause();
        EXPECT_EQ(run.State(), state);
        run.Resume();
        EXPECT_EQ(run.State(), state);
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(program.ProgramCounter, counter);
    }
}

// What a single step does in each state: the state after it, the counter, and the robot's
// heading (it starts facing North, 0).
TEST_F(PauseAndStepTest, StepRunsWhatTheNextTickWouldAndPauses) {
    struct Case {
        RunState from;
        RunState after;
        int counter;
        int heading;
        std::size_t gameOvers;
    };
    const Case cases[] = {
        // With no run loaded, the text is loaded as "Start" loads it and slot 00 runs at once.
        {RunState::Idle, RunState::Paused, 1, 3, 0},
        {RunState::Running, RunState::Paused, 1, 3, 0},
        {RunState::Paused, RunState::Paused, 2, 2, 0},
        {RunState::Halted, RunState::Halted, -1, 3, 0},
        {RunState::Crashed, RunState::Crashed, 1, -1, 2},  // "Game Over!" again
        {RunState::Failed, RunState::Failed, 1, 3, 0},     // the failing step fails again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RunStateName(c.from));
        messages.shown.clear();
        Reach(c.from);
        const StepResult* step = run.StepOnce(Lines(kTurns));
        EXPECT_EQ(step == nullptr, c.from == RunState::Halted);
        EXPECT_EQ(run.State(), c.after);
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(program.ProgramCounter, c.counter);
        EXPECT_EQ(robot().Heading, c.heading);
        EXPECT_EQ(messages.shown.size(), c.gameOvers);
        if (c.from == RunState::Failed) {
            ASSERT_TRUE(step && step->Failed());
            EXPECT_EQ(step->ErrorMessage(), "'x' is not a valid integer value");
        }
    }
}

TEST_F(PauseAndStepTest, StepAfterAFailedLoadGivesTheLoadErrorAndStaysIdle) {
    PlaceAt(4, 4, 0);
    EXPECT_THROW(Load({"00Turn", "5Go"}), ConversionError);
    EXPECT_EQ(run.State(), RunState::Idle);
    try {
        run.StepOnce(Lines({"00Turn", "5Go"}));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'5G' is not a valid integer value");
        EXPECT_EQ(e.Line(), 1);
    }
    EXPECT_EQ(run.State(), RunState::Idle);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(robot().Heading, 0);
    run.StepOnce(Lines(kTurns));
    EXPECT_EQ(run.State(), RunState::Paused);
    EXPECT_EQ(robot().Heading, 3);
}

TEST_F(PauseAndStepTest, StepsIntoACrashAndIntoAFailingStep) {
    PlaceAt(4, 1, 0);
    run.StepOnce(Lines({"00Go", "01Go", "02Turn"}));
    EXPECT_EQ(run.State(), RunState::Paused);
    EXPECT_EQ(robot().Row, 0);
    const StepResult* crash = run.StepOnce(Lines({}));
    ASSERT_TRUE(crash);
    EXPECT_EQ(crash->End, StepEnd::Crashed);
    EXPECT_TRUE(crash->Executed);
    EXPECT_EQ(crash->Slot, 1);
    EXPECT_EQ(run.State(), RunState::Crashed);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Game Over!"});
    EXPECT_EQ(messages.timerOnWhenShown, std::vector<bool>{false});

    run.Reset();
    PlaceAt(4, 4, 0);
    run.StepOnce(Lines({"00Turn", "01Rnd(1,100)"}));
    const StepResult* failing = run.StepOnce(Lines({}));
    ASSERT_TRUE(failing && failing->Failed());
    EXPECT_FALSE(failing->Executed);
    EXPECT_EQ(failing->Slot, 1);
    EXPECT_EQ(program.ProgramCounter, 1);
    EXPECT_EQ(run.State(), RunState::Failed);
}

TEST_F(PauseAndStepTest, ButtonsKeepTheirMeaningWhilePaused) {
    Reach(RunState::Paused);
    // A new board keeps the paused run paused, at its slot.
    random.Push({7, 7, 1});
    board.GenerateBoard(15, 9, 0);
    EXPECT_EQ(run.State(), RunState::Paused);
    EXPECT_EQ(program.ProgramCounter, 1);
    // The speed buttons change the interval and do not resume.
    run.DecreaseSpeed();
    EXPECT_EQ(run.State(), RunState::Paused);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 60u);
    run.StepOnce(Lines({}));
    EXPECT_EQ(robot().Heading, 0);  // slot 1 ran on the new robot, facing East
    // "Start" begins a new run from slot 00, running.
    Load(kTurns);
    EXPECT_EQ(run.State(), RunState::Running);
    EXPECT_EQ(program.ProgramCounter, 0);
    EXPECT_EQ(run.StepsRun(), 0);
    // "Reset" ends it.
    run.Reset();
    EXPECT_EQ(run.State(), RunState::Idle);
    EXPECT_FALSE(run.Loaded());
}

TEST_F(PauseAndStepTest, TheRunCountsItsStepsAndItsOwnClock) {
    Load({"00Clean", "01Turn", "02Can(00,00)"});
    for (int i = 0; i < 4; ++i)
        run.Tick();
    // 50 before the first step, then 1 after Clean, 50 after Turn, 1 after Can.
    EXPECT_EQ(run.StepsRun(), 4);
    EXPECT_EQ(run.ClockMs(), 50 + 1 + 50 + 1);
    run.StepOnce(Lines({}));
    EXPECT_EQ(run.StepsRun(), 5);
    EXPECT_EQ(run.ClockMs(), 50 + 1 + 50 + 1 + 1);
}

}  // namespace
}  // namespace robotsim
