#include "web_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/picture_helpers.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

// Ticks the run as the page's frame loop does, while its timer runs, at most limit times;
// the first error, or "".
std::string TickWhileRunning(WebRun& run, int limit = 100000) {
    for (int k = 0; k < limit && run.RunTimer().Enabled(); ++k) {
        if (std::string error = run.Tick(); !error.empty())
            return error;
    }
    return {};
}

// A board of two rows, the robot at the west end of the top one facing east, a wall two
// cells ahead.
const std::string kShortRow =
    "robotsim board 1\n"
    "size 3 2\n"
    "robot 0 0 east\n"
    "+---+---+---+\n"
    "|       |   |\n"
    "+   +   +   +\n"
    "|           |\n"
    "+---+---+---+\n";

TEST(WebRunTest, ARunsFailureIsTheErrorBoxTextAndMarksItsLine) {
    WebRun run(1765000000);
    ASSERT_EQ(run.Start("00Left\n01Can(5G,00)\n"), "");
    EXPECT_EQ(TickWhileRunning(run), "'5G' is not a valid integer value.");
    EXPECT_EQ(run.State(), "failed");
    EXPECT_EQ(run.FailingLine(), 1);
    EXPECT_EQ(run.TakeSpeech(), "Stopped by an error in slot 01");
    EXPECT_EQ(run.TakeSpeech(), "");
}

TEST(WebRunTest, ACrashShowsGameOverOnceAndStopsTheTimer) {
    WebRun run(1);
    ASSERT_EQ(run.OpenBoardText("row.board", kShortRow), "");
    ASSERT_EQ(run.Start("00Go\n01Rnd(00,00)\n"), "");
    EXPECT_TRUE(run.RunTimer().Enabled());
    EXPECT_EQ(TickWhileRunning(run), "");
    EXPECT_EQ(run.State(), "crashed");
    EXPECT_EQ(run.TakeMessage(), "Game Over!");
    EXPECT_EQ(run.TakeMessage(), "");
    EXPECT_FALSE(run.RunTimer().Enabled());
}

// What a run did, as a prediction is judged against it: nothing before it ends, the cell and
// facing where it halted, crashed or failed, and an endless loop once one is proved.
TEST(WebRunTest, ARunsOutcomeIsWhereTheRobotStoppedOnceItStops) {
    struct Case {
        std::string Program;
        std::optional<RunOutcome> Did;
    };
    const std::vector<Case> cases = {
        {"00Go\n", RunOutcome{RunStop::Halted, Cell{1, 0}, Heading::East()}},
        {"00Go\n01Go\n", RunOutcome{RunStop::Crashed, Cell{1, 0}, Heading::East()}},
        {"00Left\n01Can(5G,00)\n", RunOutcome{RunStop::Failed, Cell{0, 0}, Heading::North()}},
        {"00Left\n01Can(00,00)\n", RunOutcome{RunStop::EndlessLoop, Cell{0, 0}, Heading::North()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Program);
        WebRun run(1);
        ASSERT_EQ(run.OpenBoardText("row.board", kShortRow), "");
        EXPECT_EQ(run.Outcome(), std::nullopt);
        ASSERT_EQ(run.Step(c.Program), "");
        EXPECT_EQ(run.Outcome(), std::nullopt);  // paused after one step, it may still stop
        run.TogglePause();
        TickWhileRunning(run, 1000);
        EXPECT_EQ(run.Outcome(), c.Did);
        run.Reset();
        EXPECT_EQ(run.Outcome(), std::nullopt);
    }
}

// The page paces its steps by the timer's values: every new period must show as a restart.
TEST(WebRunTest, TheTimerCountsEachNewPeriod) {
    WebRun run(1);
    const std::uint32_t before = run.RunTimer().Restarts();
    ASSERT_EQ(run.Start("00Left\n01Rnd(00,00)\n"), "");
    EXPECT_EQ(run.RunTimer().Restarts(), before + 1);
    const std::int32_t interval = run.StepInterval();
    run.Faster();
    EXPECT_LT(run.StepInterval(), interval);
    EXPECT_EQ(run.RunTimer().Restarts(), before + 2);
    run.TogglePause();
    EXPECT_FALSE(run.RunTimer().Enabled());
    EXPECT_EQ(run.RunTimer().Restarts(), before + 2);
}

TEST(WebRunTest, ABreakpointPausesBeforeItsLineOnce) {
    WebRun run(1);
    run.AddBreakpoint(2);
    ASSERT_EQ(run.Start("00Left\n01Left\n02Left\n03Rnd(00,00)\n"), "");
    EXPECT_EQ(TickWhileRunning(run, 10), "");
    EXPECT_EQ(run.State(), "paused");
    EXPECT_EQ(run.TakeSpeech(), "Paused at slot 02");
    EXPECT_EQ(run.RunningLine(), 2);
    EXPECT_EQ(run.Steps(), 2);
}

// The page's live region hears what the window's screen reader hears: a step by hand whole,
// a going run by its changes of state only, an edit by keys by what it changed.
TEST(WebRunTest, ItSaysStepsByHandEditsByKeysAndChangesOfState) {
    WebRun run(1);
    ASSERT_EQ(run.OpenBoardText("row.board", kShortRow), "");
    ASSERT_EQ(run.Step("00Go\n01Go\n"), "");
    EXPECT_EQ(run.TakeSpeech(),
              "Step 1, slot 00, Go: the robot is in column 1, row 0, facing east; 0 cells "
              "cleaned. Paused at slot 01");
    EXPECT_EQ(run.TakeSpeech(), "");
    run.StepBack();
    EXPECT_EQ(run.TakeSpeech(),
              "Back at step 0: the robot is in column 0, row 0, facing east; 0 cells cleaned. "
              "Paused at slot 00");
    run.TogglePause();
    EXPECT_EQ(TickWhileRunning(run), "");
    EXPECT_EQ(run.TakeSpeech(),
              "Game Over! The robot crashed in column 1, row 0, facing east; 0 cells cleaned");
    EXPECT_EQ(run.DescribeCell(1, 0),
              "column 1, row 0; walls north and east; the robot crashed here, facing east; not "
              "cleaned");

    run.KeyWall(0, 1, 1);
    run.KeyWall(0, 1, 3);
    run.KeyCell(2, 1);
    EXPECT_EQ(run.TakeSpeech(),
              "wall east of column 0, row 1 added. the frame stays west of column 0, row 1. "
              "robot in column 2, row 1, facing north");
    EXPECT_EQ(run.RobotReport(), "The robot is in column 2, row 1, facing north; 0 cells cleaned");
}

TEST(WebRunTest, GeneratingOpeningAndEditingUndoAndRedo) {
    WebRun run(1765000000);
    const std::string first = run.BoardText();
    EXPECT_FALSE(run.CanUndo());
    ASSERT_EQ(run.Generate(5, 4, 3), "");
    const std::string generated = run.BoardText();
    ASSERT_EQ(run.OpenBoardText("row.board", kShortRow), "");
    run.KeyWall(2, 0, 3);  // the wall west of the last cell goes
    const std::string edited = run.BoardText();
    EXPECT_NE(edited, WriteBoardText(ReadBoardText(kShortRow)));

    const std::vector<std::string> back = {WriteBoardText(ReadBoardText(kShortRow)), generated,
                                           first};
    for (const std::string& board : back) {
        run.Undo();
        EXPECT_EQ(run.BoardText(), board);
    }
    EXPECT_FALSE(run.CanUndo());
    run.Redo();
    run.Redo();
    run.Redo();
    EXPECT_EQ(run.BoardText(), edited);
    EXPECT_FALSE(run.CanRedo());
    // Each change from outside is counted, the undone and redone ones too; a refused undo and
    // a run are not.
    EXPECT_EQ(run.BoardChanges(), 9);
    run.Redo();
    ASSERT_EQ(run.Start("00Go\n"), "");
    EXPECT_EQ(run.BoardChanges(), 9);
}

TEST(WebRunTest, ABoardCannotBeEditedWhileARunGoes) {
    WebRun run(1);
    ASSERT_EQ(run.OpenBoardText("row.board", kShortRow), "");
    const std::string opened = run.BoardText();
    ASSERT_EQ(run.Start("00Left\n01Rnd(00,00)\n"), "");
    run.KeyCell(2, 0);
    run.KeyWall(0, 0, 1);
    run.Click(60, 10, 3);
    EXPECT_EQ(run.BoardText(), opened);
    EXPECT_FALSE(run.CanUndo());  // nor undone: "Open" is kept for after the run
}

TEST(WebRunTest, ABrokenBoardFileNamesItsPlaceAndKeepsTheBoard) {
    WebRun run(1);
    const std::string before = run.BoardText();
    const std::string error = run.OpenBoardText("broken.board", "robotsim board 1\nsize 3\n");
    EXPECT_EQ(error.rfind("broken.board:2:", 0), 0U) << error;
    EXPECT_EQ(run.BoardText(), before);
    EXPECT_FALSE(run.CanUndo());
}

TEST(WebRunTest, TheReplayEndsOnThePictureOfTheRun) {
    WebRun run(1765000000);
    std::vector<std::uint32_t> periods;
    EXPECT_EQ(run.Replay([&](const Canvas&, std::uint32_t period) { periods.push_back(period); }),
              "There is no run to save yet: press \"Start\", then save its animation.");
    EXPECT_TRUE(periods.empty());

    const std::string program = "00Left\n01Go\n02Clean\n03Rnd(00,00)\n";
    for (int k = 0; k < 7; ++k)
        ASSERT_EQ(run.Step(program), "");
    std::vector<Color> last;
    ASSERT_EQ(run.Replay([&](const Canvas& picture, std::uint32_t period) {
        periods.push_back(period);
        last = testing::PixelsOf(picture);
    }),
              "");
    EXPECT_EQ(periods.size(), 8U);  // the picture after "Start", then one a step
    EXPECT_EQ(last, testing::PixelsOf(run.Picture()));
}

}  // namespace
}  // namespace robotsim
