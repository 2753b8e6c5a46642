#pragma once

#include <optional>
#include <string>

#include "program/run_state.h"
#include "world/board.h"

namespace robotsim {

// A change of the run's state worth saying, as every front end says it to a screen reader
// ("Running", "Paused at slot 05", "Game Over!"), or nothing.
std::optional<std::string> RunAnnouncement(RunState state, std::optional<int> nextSlot);

// The board in words: its size, where the robot stands and faces, and how many cells are
// cleaned ("15 by 9 cells; the robot is in column 3, row 4, facing north; 1 cell cleaned").
std::string BoardDescriptionText(const Board& board);

}  // namespace robotsim
