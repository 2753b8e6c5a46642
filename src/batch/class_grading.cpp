/*
 * Flattens the grading of several programs into one row of numbered tasks, a program's boards
 * lying next to each other, so that a pool can run them on threads while the results are graded in
 * task order. A builder is made for each name, so names must be at least as long as programs.
 */
#include "batch/class_grading.h"

#include "batch/ordered_pool.h"

namespace robotsim {

ClassGrading GradePrograms(const Challenge& challenge, const std::vector<ChallengeRun>& runs,
                           const std::vector<ProgramStore>& programs,
                           const std::vector<std::string>& names, int threads, BatchStop& stop,
                           const std::function<bool(const GradedBoard&)>& onBoard, bool keepTally) {
    ClassGrading grading;
    for (const std::string& name : names)
        grading.Builders.emplace_back(challenge, name);
    const auto runCount = static_cast<std::int64_t>(runs.size());
    grading.Total = runCount * static_cast<std::int64_t>(programs.size());
    // Without runs, Handed and Total both stay 0, so Cancelled() is false.
    if (runCount == 0)
        return grading;
    OrderedPool::Callbacks callbacks;
    callbacks.Stop = &stop;
    callbacks.Run = [&](std::int64_t task) {
        // With 3 runs, task 7 is program 2 (7 / 3) on run 1 (7 % 3).
        const ChallengeRun& run = runs[static_cast<std::size_t>(task % runCount)];
        BoardRunSettings settings = ChallengeRunSettings(challenge, run);
        settings.KeepTally = keepTally;
        return RunOnBoard(programs[static_cast<std::size_t>(task / runCount)], settings, run.Seed,
                          nullptr, RunWatch{&stop, nullptr});
    };
    callbacks.Consume = [&](std::int64_t task, BoardResult& result) {
        const auto program = static_cast<std::size_t>(task / runCount);
        const std::int64_t index = task % runCount;
        const ChallengeRun& run = runs[static_cast<std::size_t>(index)];
        const BoardGrade grade = GradeBoard(challenge, result);
        grading.CutShort = grading.CutShort || grade.Reason == FailReason::Cancelled;
        // A board stopped midway has no full step count, so it stays out of the builder's figures,
        // though onBoard still gets it.
        if (grade.Reason != FailReason::Cancelled)
            grading.Builders[program].Add(index, run, grade, result.Steps);
        return onBoard(GradedBoard{program, index, run, result, grade});
    };
    grading.Handed = OrderedPool::Run(grading.Total, threads, callbacks);
    return grading;
}

}  // namespace robotsim
