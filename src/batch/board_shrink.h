#pragma once

#include <cstdint>
#include <optional>

#include "batch/challenge_grading.h"
#include "program/program_store.h"
#include "world/board_description.h"
#include "world/challenge.h"

namespace robotsim {

// A board smaller than the one a program failed on, on which it still fails for the same
// reason.
struct ShrunkBoard {
    BoardDescription Board;
    BoardGrade Grade;  // its failure, the same reason as the first board's
    int Tries = 0;     // the runs it took
};

// The walls inside a board (the frame not counted).
std::int32_t InteriorWallCount(const BoardDescription& board);

// Looks for a smaller board on which the program still fails for the same reason as on start:
// it takes rows and columns away at the edges (never the robot's) and walls away one at a
// time, keeping each change after which the program still fails so, until no change keeps it
// failing or maxTries runs were made. Each run is one of the challenge's, at most its step
// limit long, with the given seed for Rnd; the same arguments give the same board. Nothing
// when the program does not fail on start itself, run as a given board with that seed (a
// generated board draws the robot's place from the seed first, so Rnd may fall otherwise).
std::optional<ShrunkBoard> ShrinkFailingBoard(const ProgramStore& program,
                                              const Challenge& challenge,
                                              const BoardDescription& start, std::uint32_t seed,
                                              int maxTries = 2000);

}  // namespace robotsim
