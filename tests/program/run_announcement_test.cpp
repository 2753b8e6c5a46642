/*
 * Checks the sentences that report a run, its steps and its board, and the rows of the run
 * details. The inputs are set up by hand: boards are read from small text pictures, and step
 * results and run figures are filled in field by field, so no run control or timer takes part. The
 * sentences combine the given result with the slot texts in the store and the board as it stands
 * at the call. Optional values that are not set drop a phrase, choose a shorter sentence or show
 * as "-".
 */
#include "program/run_announcement.h"
#include "program/run_details_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/program_text.h"
#include "runtime/random_source.h"
#include "runtime/text_lines.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

TEST(RunAnnouncementTest, SaysEachChangeOfARunInTheWindowsWords) {
    struct Case {
        RunState State;
        std::optional<int> Slot;
        // No value means that nothing is announced, as for the idle state.
        std::optional<std::string> Said;
    };
    // Slots are padded to two digits, 5 becoming "05". The slots given for Running and Crashed do
    // not appear in their sentences.
    const std::vector<Case> cases = {
        {RunState::Running, 3, "Running"},
        {RunState::Paused, 5, "Paused at slot 05"},
        {RunState::Paused, 42, "Paused at slot 42"},
        {RunState::Paused, std::nullopt, "Paused"},
        {RunState::Halted, std::nullopt, "The program halted"},
        {RunState::Crashed, 1, "Game Over!"},
        {RunState::Failed, 7, "Stopped by an error in slot 07"},
        {RunState::Failed, std::nullopt, "Stopped by an error"},
        {RunState::Idle, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunAnnouncement(c.State, c.Slot), c.Said) << RunStateName(c.State);
}

TEST(RunAnnouncementTest, DescribesTheBoardWithItsRobotOrWithout) {
    SplitMixRandom random(1);
    Board board(random);
    EXPECT_EQ(BoardDescriptionText(board), "No board");
    BoardDescription room = ReadBoardText(
        "robotsim board 1\nsize 3 2\nrobot 1 0 east\n+---+---+---+\n|           |\n"
        "+   +   +   +\n|           |\n+---+---+---+\n");
    // One mark gives the singular "1 cell"; the second mark further down is added to the same
    // description and gives "2 cells".
    room.Marks.At(0, 0) = 1;
    board.SetBoard(room);
    EXPECT_EQ(BoardDescriptionText(board),
              "3 by 2 cells; the robot is in column 1, row 0, facing east; 1 cell cleaned");
    room.Robot.reset();
    room.Marks.At(1, 1) = 1;
    board.SetBoard(room);
    EXPECT_EQ(BoardDescriptionText(board), "3 by 2 cells; no robot on the board; 2 cells cleaned");
}

// A step by hand is heard with what it did and where the run stands; a step that ends the run
// is heard as its end, the crash with its place.
TEST(RunAnnouncementTest, SaysWhatAStepByHandDid) {
    SplitMixRandom random(1);
    Board board(random);
    // The wall in the upper row stands between columns 1 and 2, right in front of the robot. Both
    // the blocked test and the crash below depend on it.
    board.SetBoard(
        ReadBoardText("robotsim board 1\nsize 3 2\nrobot 1 0 east\n+---+---+---+\n|       |   |\n"
                      "+   +   +   +\n|           |\n+---+---+---+\n"));
    ProgramStore store;
    LoadProgram(store, LineList::FromText("00Turn\n01Can(05,02)\n02Go\n05Go"));
    // Nothing is run for this result, which is why the robot still faces east after a "Turn". The
    // instruction's name comes from the store, looked up by the slot number.
    StepResult turn;
    turn.Slot = 0;
    turn.Next = 1;
    turn.Executed = true;
    EXPECT_EQ(SteppedAnnouncement(turn, store, board, 1, RunState::Paused, 1),
              "Step 1, slot 00, Turn: the robot is in column 1, row 0, facing east; 0 cells "
              "cleaned. Paused at slot 01");
    // Setting Condition turns the copy into the result of a test. False for "Can" reads as
    // blocked, and the slot named is Next.
    StepResult test = turn;
    test.Slot = 1;
    test.Next = 2;
    test.Condition = false;
    EXPECT_EQ(StepText(test, store, board, 2),
              "Step 2, slot 01: Can: the way ahead is blocked, so next 02");
    // Executed is not set here: slots 3 and 4 are empty in the store, so the step only passes on
    // to slot 5.
    StepResult empty;
    empty.Slot = 3;
    empty.Next = 5;
    EXPECT_EQ(StepText(empty, store, board, 4),
              "Step 4: no instruction from slot 03, on to slot 05");

    // The board has to crash for real, because the sentence takes the robot's place from it. The
    // robot stays in column 1.
    ASSERT_EQ(board.GoForward(), MoveResult::Crashed);
    StepResult crash = turn;
    crash.Slot = 2;
    crash.End = StepEnd::Crashed;
    EXPECT_EQ(SteppedAnnouncement(crash, store, board, 3, RunState::Crashed, 2),
              "Game Over! The robot crashed in column 1, row 0, facing east; 0 cells cleaned");
    // Passing a board adds no place to the sentence of a halted run.
    EXPECT_EQ(RunAnnouncement(RunState::Halted, std::nullopt, board), "The program halted");
}

TEST(RunAnnouncementTest, SaysTheRobotsStateAfterAStepBackAndOnDemand) {
    SplitMixRandom random(1);
    Board board(random);
    // The star marks the cell in column 0, row 1, where the robot stands, and is the one cleaned
    // cell reported below.
    board.SetBoard(ReadBoardText(
        "robotsim board 1\nsize 2 2\nrobot 0 1 west\n+---+---+\n|       |\n+   +   +\n| *     |\n"
        "+---+---+\n"));
    // The 4 is the step the run is back at, the 3 the slot it is paused before.
    EXPECT_EQ(SteppedBackAnnouncement(board, 4, 3),
              "Back at step 4: the robot is in column 0, row 1, facing west; 1 cell cleaned. "
              "Paused at slot 03");
    EXPECT_EQ(RobotReport(board, 5),
              "The robot is in column 0, row 1, facing west; 1 cell cleaned; slot 05 runs next");
    EXPECT_EQ(RobotReport(board, std::nullopt),
              "The robot is in column 0, row 1, facing west; 1 cell cleaned");
}

// The run details' rows in words: a long run's clock in minutes, and "-" for what is not known.
TEST(RunDetailRowsTest, SayEachFigureAsTheRunDetailsShowIt) {
    RunDetails run;
    run.State = RunState::Paused;
    run.Steps = 1204;
    run.NextSlot = 3;
    run.NextInstruction = "Rnd(06,04)";
    run.StepInterval = 50;
    // 62345 ms are one minute of 60000 ms and 2345 ms more, shown as "1 min 2.345 s".
    run.ClockMs = 62345;
    run.Cleaned = 12;
    run.Reachable = 40;
    run.Cells = 135;
    run.LastTest = "Can: the way ahead is open, so next 09";
    std::vector<std::string> texts;
    // Joining caption and text lets one comparison check the wording and the order of the rows.
    for (const DetailRow& row : RunDetailRows(run))
        texts.push_back(row.Caption + ": " + row.Text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "State: paused", "Steps: 1204", "Next: 03  Rnd(06,04)", "Step interval: 50 ms",
                  "Run clock: 1 min 2.345 s", "Cells cleaned: 12", "Reachable: 40", "Shut off: -",
                  "Cells on board: 135", "Last test: Can: the way ahead is open, so next 09"}));
    run.ClockMs = 999;
    // NextInstruction is still filled, yet the row shows "-": the missing slot decides.
    run.NextSlot.reset();
    run.LastTest.reset();
    // Unknown values keep their row, so the indexes match the list above. Below a minute the clock
    // leaves out its minutes.
    const std::vector<DetailRow> rows = RunDetailRows(run);
    EXPECT_EQ(rows[2].Text, "-");
    EXPECT_EQ(rows[4].Text, "0.999 s");
    EXPECT_EQ(rows[9].Text, "-");
}

}  // namespace
}  // namespace robotsim
