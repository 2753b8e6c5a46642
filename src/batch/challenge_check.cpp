#include "batch/challenge_check.h"

#include <cstdio>
#include <utility>

#include "batch/class_grading.h"

namespace robotsim {

ChallengeCheck::ChallengeCheck(std::shared_ptr<const Challenge> challenge, ProgramStore program,
                               int threads)
    : challenge_(std::move(challenge)),
      program_(std::move(program)),
      threads_(threads),
      runs_(ChallengeRuns(*challenge_)) {}

void ChallengeCheck::Run(const std::function<void(std::int64_t done)>& onBoard) {
    const ClassGrading grading = GradePrograms(
        *challenge_, runs_, {program_}, {""}, threads_, stop_,
        [this, &onBoard](const GradedBoard& board) {
            if (board.Grade.Reason != FailReason::Cancelled && !board.Grade.Passed() &&
                failures_.size() < kMaxFailures) {
                failures_.push_back(FailedBoard{board.Index, board.Run.Label, board.Grade});
            }
            done_.store(board.Index + 1, std::memory_order_relaxed);
            if (onBoard)
                onBoard(board.Index + 1);
            return true;
        });
    cancelled_ = grading.Cancelled();
    grade_ = grading.Builders.front().Grade(cancelled_);
    finished_.store(true, std::memory_order_release);
}

std::string CheckResultText(const ProgramGrade& grade, bool cancelled, std::int64_t boards,
                            std::optional<std::int64_t> medianBar) {
    std::string text;
    if (cancelled) {
        text = "Check cancelled after " + std::to_string(grade.Boards) + " of " +
               std::to_string(boards) + " boards: " + std::to_string(grade.BoardsPassed) +
               " passed so far.";
    } else if (grade.Passed) {
        text = "Passed: the program passed all " + std::to_string(grade.Boards) + " boards.";
    } else {
        text = "Not passed: " + std::to_string(grade.BoardsPassed) + " of " +
               std::to_string(grade.Boards) + " boards passed.";
        if (!grade.FirstFailing)
            text += " " + grade.Failure.Why + ".";
    }
    if (!cancelled && medianBar && grade.MedianSteps) {
        char median[32];
        std::snprintf(median, sizeof median, "%.1f", *grade.MedianSteps);
        text += std::string(" Median steps: ") + median + ", against the challenge's bar of " +
                std::to_string(*medianBar) + ".";
    }
    return text;
}

}  // namespace robotsim
