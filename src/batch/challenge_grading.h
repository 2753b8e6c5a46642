#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/board_run.h"
#include "batch/mistake.h"
#include "batch/value_distribution.h"
#include "program/program_store.h"
#include "world/challenge.h"

namespace robotsim {

// One board of a challenge, as it is run: generated boards one for each seed, in order.
struct ChallengeRun {
    std::string Label;  // "seed 17" for a generated board, the file's name, or "board 3"
    std::uint32_t Seed = 0;
    const BoardDescription* Board = nullptr;  // none: generated from the seed
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::int32_t Borders = 0;
};

// The boards of a challenge in the order they are checked. A board from a file or drawn in the
// challenge runs with the number of its entry (1 for the first) as its seed, for Rnd. The runs
// point into the challenge, which must outlive them.
std::vector<ChallengeRun> ChallengeRuns(const Challenge& challenge);

// The board a run starts on, as the runner makes it.
BoardDescription ChallengeBoardAt(const ChallengeRun& run);

// Why a board failed its challenge: for a run that ended badly, that end (Crashed, Error,
// StepLimit, EndlessLoop, named as the RunEnd they stand for), or which goal it missed.
enum class FailReason {
    None,
    Crashed,
    Error,         // a step failed: a bad jump target, a conditional without targets
    StepLimit,     // still running when it had to have halted
    EndlessLoop,   // back at a state it was in before, so it can never get on
    TooManySteps,  // the goal's max-steps
    NotClean,
    WrongCell,
    WrongHeading,
    WayAheadOpen,
    MedianSteps,  // every board passed, but their median steps are above the bar
    Cancelled,
    LoadError,  // the program could not be loaded
};

const char* FailReasonName(FailReason reason);

struct BoardGrade {
    FailReason Reason = FailReason::None;
    std::string Why;  // for a learner: "crashed at step 212", "3 reachable cells left"
    bool Passed() const { return Reason == FailReason::None; }
};

// How a run must be made for the challenge's goal: to the step limit, stopping once clean
// when only a clean board is asked for, keeping the boards the grade is judged on.
BoardRunSettings ChallengeRunSettings(const Challenge& challenge, const ChallengeRun& run);

// The grade of a run made with those settings.
BoardGrade GradeBoard(const Challenge& challenge, const BoardResult& result);

// What one program made of a challenge.
struct ProgramGrade {
    std::string Program;  // its file, or what the window calls it
    bool Passed = false;
    std::int64_t Boards = 0;  // checked so far
    std::int64_t BoardsPassed = 0;
    std::optional<double> MedianSteps;
    std::optional<double> MeanSteps;
    std::optional<std::int64_t> FirstFailing;  // the index of its run
    std::string FirstFailingLabel;
    BoardGrade Failure;                    // the first failing board's, or the challenge's own
    std::optional<std::int64_t> Findings;  // what the checker finds in its text, in a class
    // What its first failing board shows, where a rule of the catalogue is sure of it.
    std::optional<Mistake> LikelyMistake;
};

// Adds a program's boards up in their order, in memory that does not grow with their number.
class GradeBuilder {
  public:
    GradeBuilder(const Challenge& challenge, std::string program);
    void Add(std::int64_t index, const ChallengeRun& run, const BoardGrade& grade,
             std::int64_t steps);
    // The grade once every board has been added, or when the check was cut short.
    ProgramGrade Grade(bool cancelled = false) const;

  private:
    const Challenge& challenge_;
    ProgramGrade grade_;
    ValueDistribution steps_;
};

// A program that cannot be loaded: its row says so.
ProgramGrade LoadFailure(std::string program, std::string error);

}  // namespace robotsim
