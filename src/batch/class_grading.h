#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/board_run.h"
#include "batch/challenge_grading.h"
#include "program/program_store.h"
#include "world/challenge.h"

namespace robotsim {

// One board of one program, as the grading hands them over in order: the program's index,
// the run's index among the challenge's runs, the run, its result and its grade.
struct GradedBoard {
    std::size_t Program = 0;
    std::int64_t Index = 0;
    const ChallengeRun& Run;
    BoardResult& Result;
    const BoardGrade& Grade;
};

// What a grading of several programs found: a builder each, with every board that ran to its
// end added, whether a board was stopped before its end, and how many boards were handed out
// of all.
struct ClassGrading {
    std::vector<GradeBuilder> Builders;
    bool CutShort = false;
    std::int64_t Handed = 0;
    std::int64_t Total = 0;
    // Whether the grading ended before its last board.
    bool Cancelled() const { return CutShort || Handed < Total; }
};

// The one loop of grading, for the window's check and the runner alike: every program on
// every run of the challenge on the ordered pool's threads, each board graded and handed to
// onBoard in order (false from it stops the grading), the stop ending the boards under way.
// With keepTally, each result carries its run's tally, for a report.
ClassGrading GradePrograms(const Challenge& challenge, const std::vector<ChallengeRun>& runs,
                           const std::vector<ProgramStore>& programs,
                           const std::vector<std::string>& names, int threads, BatchStop& stop,
                           const std::function<bool(const GradedBoard&)>& onBoard,
                           bool keepTally = false);

}  // namespace robotsim
