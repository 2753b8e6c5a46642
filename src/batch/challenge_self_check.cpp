/*
 * Tries a challenge out before it is set: it builds a handful of simple programs, grades them
 * together and turns each pass into a warning sentence. The programs, their names and the grade
 * builders lie parallel to the list of weak programs, so one index k runs through them. A separate
 * test looks for end cells that are walled off from the start. The result is empty when none of
 * these checks has something to say.
 */
#include "batch/challenge_self_check.h"

#include <cstdio>
#include <optional>

#include "batch/batch_stop.h"
#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "batch/path_by_heart.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

// A program that should not pass, and what it means when it does.
struct WeakProgram {
    std::string Text;
    std::string WhenItPasses;
};

// A median to one decimal, as the check's result writes it.
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The boards on which the end cell cannot be reached from where the robot starts.
std::optional<std::string> UnreachableEnds(const Challenge& challenge,
                                           const std::vector<ChallengeRun>& runs) {
    // An end given as the start needs no test, as the robot stands there when it begins.
    if (!challenge.Goal.EndsAt || challenge.Goal.EndsAt->Start)
        return std::nullopt;
    const Cell end = challenge.Goal.EndsAt->At;
    std::vector<std::string> boards;
    for (const ChallengeRun& run : runs) {
        const BoardDescription board = ChallengeBoardAt(run);
        if (!board.Robot || !board.Borders.Contains(end))
            continue;  // the challenge's reader refuses these
        const std::vector<bool> reachable =
            ReachableCells(board.Borders, board.Robot->Col, board.Robot->Row);
        // Cells are numbered column by column, col * Rows + row: on a board with 10 rows the end
        // cell 3 4 is entry 34.
        if (!reachable[static_cast<std::size_t>(end.Col) * static_cast<std::size_t>(board.Rows) +
                       static_cast<std::size_t>(end.Row)])
            boards.push_back(run.Label);
    }
    if (boards.empty())
        return std::nullopt;
    std::string text = "the end cell " + std::to_string(end.Col) + " " + std::to_string(end.Row) +
                       " cannot be reached from the start on " + boards.front();
    if (boards.size() > 1) {
        text += " and " + std::to_string(boards.size() - 1) +
                (boards.size() == 2 ? " more board" : " more boards");
    }
    return text + ": no program can pass " + (boards.size() == 1 ? "it" : "them") +
           "; open a way there or choose another end cell";
}

}  // namespace

std::vector<std::string> SelfCheckChallenge(const Challenge& challenge, int threads) {
    const std::vector<ChallengeRun> runs = ChallengeRuns(challenge);
    std::vector<std::string> warnings;
    // Without boards there is nothing to grade, and runs.front() below needs at least one.
    if (runs.empty())
        return warnings;

    std::vector<WeakProgram> weak = {
        {"", "the empty program passes: every board starts with the goal met; add a goal"},
        {"00Left\n01Can(00,00)\n",
         "a program that only turns passes: every board starts with the goal met; add a goal"},
        {"00CanGo(00,-1)\n",
         "a program that only steps while the way is open passes: walking straight to the first "
         "wall meets the goal on every board; right for a first lesson, too little for any later "
         "one"},
        {std::string(kDefaultProgram),
         "a random walk passes: stepping and turning at random meets the goal on every board; "
         "add a goal that needs a plan (halts, ends-at) or a median-steps bar"},
    };
    // The position of the default program in the list above, to be changed along with it. The
    // by-heart program is appended at the end so that this index holds.
    const std::size_t randomWalk = 3;
    // The path is planned on the first run's board alone. No path, or an empty one, adds no
    // program; an empty text would just repeat the program at index 0.
    if (const std::optional<std::string> byHeart =
            PathByHeart(ChallengeBoardAt(runs.front()), challenge.Goal);
        byHeart && !byHeart->empty()) {
        weak.push_back({*byHeart,
                        "a program that walks the first board's way by heart passes: every board "
                        "asks for the same way; add boards that differ"});
    }

    std::vector<ProgramStore> programs;
    std::vector<std::string> names;
    for (const WeakProgram& program : weak) {
        ProgramStore store;
        LoadProgram(store, LineList::FromText(program.Text));
        programs.push_back(std::move(store));
        names.push_back(program.WhenItPasses);
    }
    // Nothing here requests this stop and the callback always returns true, so the grades below
    // are asked for as uncancelled ones.
    BatchStop stop;
    const ClassGrading grading = GradePrograms(challenge, runs, programs, names, threads, stop,
                                               [](const GradedBoard&) { return true; });

    bool emptyPassed = false;
    std::optional<std::string> barMet;
    for (std::size_t k = 0; k < weak.size(); ++k) {
        const ProgramGrade grade = grading.Builders[k].Grade();
        // Tested before the pass check, so the bar is reported whether or not the walk passed.
        // With a bar of 200, a median of 150.0 gives the warning, and so does exactly 200.
        if (k == randomWalk && challenge.MedianStepsBar && grade.MedianSteps &&
            *grade.MedianSteps <= static_cast<double>(*challenge.MedianStepsBar)) {
            barMet = "a random walk meets the median-steps bar of " +
                     std::to_string(*challenge.MedianStepsBar) + " (its median is " +
                     Figure(*grade.MedianSteps) + " steps); lower the bar below that";
        }
        if (!grade.Passed)
            continue;
        // The same cause said once: an empty program that passes explains every other that
        // does, a bar that a random walk meets explains the walk passing.
        if (emptyPassed || (k == randomWalk && barMet))
            continue;
        // This can become true only in the first round, so the empty program must stay at the
        // front of the list.
        emptyPassed = k == 0;
        warnings.push_back(weak[k].WhenItPasses);
    }
    if (barMet)
        warnings.push_back(*barMet);
    if (const std::optional<std::string> unreachable = UnreachableEnds(challenge, runs))
        warnings.push_back(*unreachable);
    return warnings;
}

}  // namespace robotsim
