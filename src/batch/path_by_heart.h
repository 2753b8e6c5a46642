#pragma once

#include <optional>
#include <string>

#include "world/board_description.h"
#include "world/challenge.h"

namespace robotsim {

// A program that meets the goal on one board by heart, without looking at it: a straight
// line of Go, Left, Right and Clean. It cleans every reachable cell on a depth-first tour when
// the goal asks for a clean board, then takes the shortest way to the end cell, and turns to
// the heading asked for or to a wall ahead. Nothing when the goal cannot be met on that board
// so, or when the way does not fit into the program's 100 slots. A challenge that such a
// program passes only asks for the first board's way.
std::optional<std::string> PathByHeart(const BoardDescription& board, const ChallengeGoal& goal);

}  // namespace robotsim
