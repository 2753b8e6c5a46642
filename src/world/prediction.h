#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geometry/cell.h"
#include "geometry/heading.h"

namespace robotsim {

// What a learner says before a run: the cell where the robot will stop or crash, and the way
// it will face then. Cells count from 0, as board files and the board in words count them.
struct Prediction {
    Cell At;
    Heading Facing = Heading::North();
    friend bool operator==(const Prediction&, const Prediction&) = default;
};

// How a watched run ended, as far as a prediction is concerned. A run stopped from outside
// (Reset, a new start) says nothing and is never judged.
enum class RunStop {
    Halted,       // nothing was left to run, or a jump to -1
    Crashed,      // the robot ran into a wall
    Failed,       // a step could not be executed: the robot stops where it stands
    EndlessLoop,  // proved to repeat itself: the robot never stops
    StepLimit,    // still going at the most steps it was given: it did not stop
};

// Its name in files and in the page's values: "halted", "crashed", "failed", "endless-loop",
// "step-limit"; and back, nothing for a name that is none.
std::string_view RunStopName(RunStop stop);
std::optional<RunStop> RunStopNamed(std::string_view name);

// What the run did: how it ended, and where the robot was then and which way it faced (the
// cell it crashed in, for a crash).
struct RunOutcome {
    RunStop End = RunStop::Halted;
    Cell At;
    Heading Facing = Heading::North();
    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;

    // Whether the robot came to a stop: halted, crashed or failed. A run that never ends
    // (an endless loop, the step limit) has the robot stopping nowhere.
    bool Stopped() const;
};

// A prediction beside what the run did.
struct JudgedPrediction {
    Prediction Said;
    RunOutcome Did;
    friend bool operator==(const JudgedPrediction&, const JudgedPrediction&) = default;

    // Right when the robot stopped (or crashed) on the cell said, facing the way said; a run
    // that never stops makes every prediction wrong.
    bool Right() const;
};

// Both positions in a sentence in the learner's language: "Not right: you said the robot
// would stop in column 3, row 4, facing east; it stopped in column 5, row 4, facing north."
std::string PredictionText(const JudgedPrediction& judged);

}  // namespace robotsim
