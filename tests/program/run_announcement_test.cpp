#include "program/run_announcement.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/random_source.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

TEST(RunAnnouncementTest, SaysEachChangeOfARunInTheWindowsWords) {
    struct Case {
        RunState State;
        std::optional<int> Slot;
        std::optional<std::string> Said;
    };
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
    room.Marks.At(0, 0) = 1;
    board.SetBoard(room);
    EXPECT_EQ(BoardDescriptionText(board),
              "3 by 2 cells; the robot is in column 1, row 0, facing east; 1 cell cleaned");
    room.Robot.reset();
    room.Marks.At(1, 1) = 1;
    board.SetBoard(room);
    EXPECT_EQ(BoardDescriptionText(board), "3 by 2 cells; no robot on the board; 2 cells cleaned");
}

}  // namespace
}  // namespace robotsim
