#include "batch/challenge_check.h"

#include <utility>

#include "batch/class_grading.h"

namespace robotsim {

ChallengeCheck::ChallengeCheck(std::shared_ptr<const Challenge> challenge, ProgramStore program,
                               int threads)
    : challenge_(std::move(challenge)),
      program_(std::move(program)),
      threads_(threads),
      runs_(ChallengeRuns(*challenge_)) {}

void ChallengeCheck::Run() {
    const ClassGrading grading = GradePrograms(
        *challenge_, runs_, {program_}, {""}, threads_, stop_, [this](const GradedBoard& board) {
            if (board.Grade.Reason != FailReason::Cancelled && !board.Grade.Passed() &&
                failures_.size() < kMaxFailures) {
                failures_.push_back(FailedBoard{board.Index, board.Run.Label, board.Grade});
            }
            done_.store(board.Index + 1, std::memory_order_relaxed);
            return true;
        });
    cancelled_ = grading.Cancelled();
    grade_ = grading.Builders.front().Grade(cancelled_);
    finished_.store(true, std::memory_order_release);
}

}  // namespace robotsim
