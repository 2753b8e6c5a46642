#include "batch/challenge_grading.h"

#include <utility>

#include "runtime/random_source.h"
#include "runtime/translation.h"
#include "world/board.h"
#include "world/board_words.h"
#include "world/reachable_cells.h"

namespace robotsim {
namespace {

std::string Steps(std::int64_t n) {
    return Core::Tr("%n steps", "%n step", n);
}

// The cells the robot could reach from its start that are not cleaned at the end.
std::int32_t CellsLeft(const BoardDescription& start, const BoardDescription& end) {
    // With no robot at the start nothing is reachable, so nothing counts as left.
    if (!start.Robot)
        return 0;
    // Reachability comes from the start board and the marks from the end board, so where the robot
    // finished does not matter.
    const std::vector<bool> reachable =
        ReachableCells(start.Borders, start.Robot->Col, start.Robot->Row);
    std::int32_t left = 0;
    std::size_t i = 0;
    for (const std::int32_t mark : end.Marks) {
        // Both lists are walked in step, so they must hold the cells in the same order; the size
        // check keeps the index inside reachable.
        if (i < reachable.size() && reachable[i] && mark == 0)
            ++left;
        ++i;
    }
    return left;
}

std::string CellsLeftText(std::int32_t left) {
    return Core::Tr("%n reachable cells left", "%n reachable cell left", left);
}

std::string CellText(Cell cell) {
    return std::to_string(cell.Col) + " " + std::to_string(cell.Row);
}

}  // namespace

// Runs for named and drawn boards point at the boards inside challenge, so it must not be changed
// or destroyed while they are in use.
std::vector<ChallengeRun> ChallengeRuns(const Challenge& challenge) {
    std::vector<ChallengeRun> runs;
    std::uint32_t entry = 0;
    for (const ChallengeBoards& boards : challenge.Boards) {
        // Counts from 1 over all entries, generated ones too, and serves as the seed of a given
        // board. A named board, then seeds 5 to 6, then a drawn board give the seeds 1, 5, 6 and
        // 3, the last labelled "board 3".
        ++entry;
        if (const auto* named = std::get_if<NamedBoard>(&boards)) {
            runs.push_back(ChallengeRun{named->Name, entry, &named->Board, named->Board.Cols,
                                        named->Board.Rows, 0});
        } else if (const auto* drawn = std::get_if<DrawnBoard>(&boards)) {
            runs.push_back(ChallengeRun{"board " + std::to_string(entry), entry, &drawn->Board,
                                        drawn->Board.Cols, drawn->Board.Rows, 0});
        } else {
            // std::get throws on another kind of entry, so a new kind needs a branch of its own
            // above.
            const auto& generated = std::get<GeneratedBoards>(boards);
            for (std::int64_t k = 0; k < generated.Count(); ++k) {
                const auto seed = static_cast<std::uint32_t>(generated.FirstSeed + k);
                runs.push_back(ChallengeRun{"seed " + std::to_string(seed), seed, nullptr,
                                            generated.Cols, generated.Rows, generated.Borders});
            }
        }
    }
    return runs;
}

BoardDescription ChallengeBoardAt(const ChallengeRun& run) {
    if (run.Board)
        return *run.Board;
    // A fresh random source for each call, so a board does not depend on which runs were described
    // before it.
    SplitMixRandom random(run.Seed);
    Board board(random);
    board.SetDrawing(false);
    board.GenerateBoard(run.Cols, run.Rows, run.Borders);
    return board.Describe();
}

// These names are not translated, unlike the explanation in a BoardGrade. The switch has no
// default, which lets a compiler warn when a new reason is left out.
const char* FailReasonName(FailReason reason) {
    switch (reason) {
        case FailReason::None:
            return "";
        // A run that ended badly fails for that end, by its name.
        case FailReason::Crashed:
            return RunEndName(RunEnd::Crashed);
        case FailReason::Error:
            return RunEndName(RunEnd::Error);
        case FailReason::StepLimit:
            return RunEndName(RunEnd::StepLimit);
        case FailReason::EndlessLoop:
            return RunEndName(RunEnd::EndlessLoop);
        case FailReason::TooManySteps:
            return "too many steps";
        case FailReason::NotClean:
            return "not clean";
        case FailReason::WrongCell:
            return "wrong cell";
        case FailReason::WrongHeading:
            return "wrong heading";
        case FailReason::WayAheadOpen:
            return "way ahead open";
        case FailReason::MedianSteps:
            return "median steps";
        case FailReason::Cancelled:
            return "cancelled";
        case FailReason::LoadError:
            return "load error";
    }
    return "?";
}

BoardRunSettings ChallengeRunSettings(const Challenge& challenge, const ChallengeRun& run) {
    BoardRunSettings settings;
    settings.Cols = run.Cols;
    settings.Rows = run.Rows;
    settings.Borders = run.Borders;
    settings.Board = run.Board;
    settings.MaxSteps = challenge.StepLimit;
    // Stopping at the last cleaned cell would cut off a run whose goal also needs the program to
    // halt, so such a run goes on.
    settings.UntilClean = challenge.Goal.Clean && !challenge.Goal.NeedsHalt();
    // GradeBoard skips the checks for cells left, end cell, heading and wall ahead when the boards
    // they need are not kept.
    settings.KeepStartBoard = true;
    settings.KeepEndBoard = true;
    return settings;
}

// The checks run in a fixed order and the first that fails gives the reason, so a run that crashed
// with cells left is reported as a crash. An empty grade means the board passed.
BoardGrade GradeBoard(const Challenge& challenge, const BoardResult& result) {
    const ChallengeGoal& goal = challenge.Goal;
    const auto fail = [](FailReason reason, std::string why) {
        return BoardGrade{reason, std::move(why)};
    };
    switch (result.Outcome) {
        case RunEnd::Crashed:
            return fail(FailReason::Crashed,
                        Fill(Core::Tr("crashed at step %1"), {std::to_string(result.Steps)}));
        case RunEnd::Error:
            return fail(FailReason::Error, Fill(Core::Tr("an error at step %1: %2"),
                                                {std::to_string(result.Steps), result.Message}));
        case RunEnd::Interrupted:
            return fail(FailReason::Cancelled, Core::Tr("cancelled"));
        default:
            break;
    }
    if (result.Outcome == RunEnd::EndlessLoop) {
        // Only a challenge that asks for nothing but no crash is met by a run that goes on
        // for ever.
        if (!goal.NeedsHalt() && !goal.Clean && !goal.MaxSteps)
            return {};
        // Stays 0 when cleaning is not asked for, which selects the text without a cell count; the
        // board fails either way.
        const std::int32_t left = goal.Clean && result.StartBoard && result.EndBoard
                                      ? CellsLeft(*result.StartBoard, *result.EndBoard)
                                      : 0;
        return fail(
            FailReason::EndlessLoop,
            left > 0 ? Fill(Core::Tr("an endless loop with %1: %2"),
                            {CellsLeftText(left), result.Message})
                     : Fill(Core::Tr("an endless loop, so it never halts: %1"), {result.Message}));
    }
    const bool halted = result.Outcome == RunEnd::Halted;
    // Comes before the cell count, so a program that had to halt and is still running fails for
    // that even with cells left.
    if (goal.NeedsHalt() && !halted) {
        return fail(FailReason::StepLimit,
                    Fill(Core::Tr("still running at the step limit of %1; it must halt"),
                         {Steps(challenge.StepLimit)}));
    }
    if (goal.Clean && result.StartBoard && result.EndBoard) {
        const std::int32_t left = CellsLeft(*result.StartBoard, *result.EndBoard);
        if (left > 0) {
            return fail(FailReason::NotClean,
                        halted ? Fill(Core::Tr("halted with %1"), {CellsLeftText(left)})
                               : Fill(Core::Tr("%1 at the step limit of %2"),
                                      {CellsLeftText(left), Steps(challenge.StepLimit)}));
        }
    }
    // Holds a cell only when EndBoard is there, so the checks below may read EndBoard once they
    // have tested at.
    const std::optional<Cell> at = result.EndBoard ? result.EndBoard->Robot : std::nullopt;
    if (goal.EndsAt && at && result.StartBoard && result.StartBoard->Robot) {
        // Started on 0 0 and halted on 3 2, a run that must end where it began fails with target 0
        // 0.
        const Cell target = goal.EndsAt->Start ? *result.StartBoard->Robot : goal.EndsAt->At;
        if (*at != target) {
            return fail(
                FailReason::WrongCell,
                Fill(goal.EndsAt->Start ? Core::Tr("halted on cell %1, not on %2, where it started")
                                        : Core::Tr("halted on cell %1, not on %2"),
                     {CellText(*at), CellText(target)}));
        }
    }
    if (goal.Facing && at && result.EndBoard->RobotHeading != *goal.Facing) {
        return fail(FailReason::WrongHeading,
                    Fill(Core::Tr("halted facing %1, not %2"),
                         {HeadingWord(result.EndBoard->RobotHeading), HeadingWord(*goal.Facing)}));
    }
    if (goal.WallAhead && at &&
        !HasWall(result.EndBoard->Borders, *at, result.EndBoard->RobotHeading))
        return fail(FailReason::WayAheadOpen,
                    Core::Tr("halted with the way ahead open, not at a wall"));
    // The limit itself is allowed: with 50, a run of 50 steps passes and one of 51 fails. As the
    // last check, it speaks only when the rest of the goal is met.
    if (goal.MaxSteps && result.Steps > *goal.MaxSteps) {
        return fail(FailReason::TooManySteps,
                    Fill(Core::Tr("took %1; at most %2 are allowed"),
                         {Steps(result.Steps), std::to_string(*goal.MaxSteps)}));
    }
    return {};
}

GradeBuilder::GradeBuilder(const Challenge& challenge, std::string program)
    : challenge_(challenge) {
    grade_.Program = std::move(program);
}

void GradeBuilder::Add(std::int64_t index, const ChallengeRun& run, const BoardGrade& grade,
                       std::int64_t steps) {
    ++grade_.Boards;
    // Failed boards count towards the median and mean too.
    steps_.Add(steps);
    if (grade.Passed()) {
        ++grade_.BoardsPassed;
    } else if (!grade_.FirstFailing) {
        // The first failure added is kept, not the lowest index, so boards have to be added in
        // order for the two to agree.
        grade_.FirstFailing = index;
        grade_.FirstFailingLabel = run.Label;
        grade_.Failure = grade;
    }
}

ProgramGrade GradeBuilder::Grade(bool cancelled) const {
    ProgramGrade grade = grade_;
    grade.MedianSteps = steps_.Median();
    grade.MeanSteps = steps_.Mean();
    if (cancelled && !grade.FirstFailing) {
        grade.Failure = BoardGrade{
            FailReason::Cancelled,
            Core::Tr("cancelled after %n boards", "cancelled after %n board", grade.Boards)};
    } else if (!grade.FirstFailing && challenge_.MedianStepsBar && grade.MedianSteps &&
               *grade.MedianSteps > static_cast<double>(*challenge_.MedianStepsBar)) {
        grade.Failure = BoardGrade{
            FailReason::MedianSteps,
            Fill(Core::Tr("every board passed, but with a median of %1 steps, above the bar of %2"),
                 {std::to_string(static_cast<std::int64_t>(*grade.MedianSteps)),
                  std::to_string(*challenge_.MedianStepsBar)})};
    }
    grade.Passed = grade.Failure.Passed() && grade.Boards > 0;
    return grade;
}

// The program ran on no board, so there is no first failing one to look up; the reason is found in
// Failure alone.
ProgramGrade LoadFailure(std::string program, std::string error) {
    ProgramGrade grade;
    grade.Program = std::move(program);
    grade.Failure = BoardGrade{FailReason::LoadError, std::move(error)};
    return grade;
}

}  // namespace robotsim
