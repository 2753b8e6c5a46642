#pragma once

#include <optional>
#include <string>

#include "program/program_store.h"
#include "program/run_state.h"
#include "program/step_result.h"
#include "world/board.h"

namespace robotsim {

// A change of the run's state worth saying, as every front end says it to a screen reader
// ("Running", "Paused at slot 05", "Game Over!"), or nothing. Given the board, "Game Over!"
// says where the robot crashed and faced.
std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot);
std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot,
                                           const Board& board);

// What one step did, in a learner's words: its number and slot, then what a test found ("Step
// 3, slot 02: Can: the way ahead is open, so next 05"), where the robot stands after any other
// instruction ("Step 1, slot 00, Turn: the robot is in column 2, row 1, facing south; 0 cells
// cleaned"), or the empty slots it went past ("Step 4: no instruction from slot 03, on to slot
// 06").
std::string StepText(const StepResult& step, const ProgramStore& store, const Board& board,
                     std::int64_t steps);
// What a screen reader hears after a step by hand ("Step"): the step, then "Paused at slot
// 01" while the run stays paused; a step that ended the run says only how it ended.
std::optional<std::string> SteppedAnnouncement(const StepResult& step, const ProgramStore& store,
                                               const Board& board, std::int64_t steps,
                                               RunState state, std::optional<int> nextSlot);
// After "Step back" or a jump on the timeline: "Back at step 4: the robot is in column 1, row
// 0, facing east; 2 cells cleaned. Paused at slot 03".
std::string SteppedBackAnnouncement(const Board& board, std::int64_t steps,
                                    std::optional<int> nextSlot);
// The robot's state when the learner asks for it: "The robot is in column 3, row 2, facing
// north; 4 cells cleaned; slot 05 runs next".
std::string RobotReport(const Board& board, std::optional<int> nextSlot);

// The board in words: its size, where the robot stands and faces, and how many cells are
// cleaned ("15 by 9 cells; the robot is in column 3, row 4, facing north; 1 cell cleaned").
std::string BoardDescriptionText(const Board& board);

}  // namespace robotsim
