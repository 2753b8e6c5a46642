#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/run_control.h"
#include "runtime/text_lines.h"
#include "support/fakes.h"
#include "world/board.h"

namespace robotsim::testing {

// Records each message together with whether the timer was still on when it opened.
class TimerWatchingMessages final : public ModalMessage {
  public:
    explicit TimerWatchingMessages(const Timer& timer) : timer_(timer) {}
    void Show(const std::string& text) override {
        shown.push_back(text);
        timerOnWhenShown.push_back(timer_.Enabled());
    }
    std::vector<std::string> shown;
    std::vector<bool> timerOnWhenShown;

  private:
    const Timer& timer_;
};

// A 15 x 9 board without inner walls, the robot where a test puts it, and a run control on a
// fake timer.
class ProgramTest : public ::testing::Test {
  protected:
    void PlaceAt(int col, int row, int heading, int cols = 15, int rows = 9) {
        random.Push({col, row, heading});
        board.GenerateBoard(cols, rows, 0);
    }
    // Loads the lines as "Start" does, with the robot at (4, 4) facing North.
    void Load(std::vector<std::string> lines) {
        if (!board.Exists())
            PlaceAt(4, 4, 0);
        run.Start(LineList(std::move(lines)));
    }
    // Runs one step by itself, keeps what it did in lastStep, and raises its error, if any.
    int Step(int counter) {
        lastStep = stepper.ExecuteStep(counter);
        lastStep.ThrowIfFailed();
        return lastStep.Next;
    }
    const RobotState& robot() const { return board.Robot(); }

    ScriptedRandom random;
    FakeTimer timer;
    TimerWatchingMessages messages{timer};
    Board board{random};
    ProgramState program;
    Stepper stepper{program, board};
    RunControl run{program, board, timer, &messages};
    StepResult lastStep;
};

}  // namespace robotsim::testing
