#include "batch/challenge_check.h"

#include <utility>

#include "batch/ordered_pool.h"

namespace robotsim {

ChallengeCheck::ChallengeCheck(std::shared_ptr<const Challenge> challenge, ProgramStore program,
                               int threads)
    : challenge_(std::move(challenge)),
      program_(std::move(program)),
      threads_(threads),
      runs_(ChallengeRuns(*challenge_)) {}

void ChallengeCheck::Run() {
    GradeBuilder builder(*challenge_, "");
    bool cutShort = false;  // a board was stopped before its end
    OrderedPool::Callbacks callbacks;
    callbacks.Stop = &stop_;
    callbacks.Run = [this](std::int64_t task) {
        const ChallengeRun& run = runs_[static_cast<std::size_t>(task)];
        return RunOnBoard(program_, ChallengeRunSettings(*challenge_, run), run.Seed, nullptr,
                          RunWatch{&stop_, nullptr});
    };
    callbacks.Consume = [&](std::int64_t task, BoardResult& result) {
        const ChallengeRun& run = runs_[static_cast<std::size_t>(task)];
        const BoardGrade grade = GradeBoard(*challenge_, result);
        cutShort = cutShort || grade.Reason == FailReason::Cancelled;
        if (grade.Reason != FailReason::Cancelled) {
            builder.Add(task, run, grade, result.Steps);
            if (!grade.Passed() && failures_.size() < kMaxFailures)
                failures_.push_back(FailedBoard{task, run.Label, grade});
        }
        done_.store(task + 1, std::memory_order_relaxed);
        return true;
    };
    const std::int64_t handed = OrderedPool::Run(Boards(), threads_, callbacks);
    cancelled_ = cutShort || handed < Boards();
    grade_ = builder.Grade(cancelled_);
    finished_.store(true, std::memory_order_release);
}

}  // namespace robotsim
