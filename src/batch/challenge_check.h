#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/challenge_grading.h"
#include "batch/grading_job.h"
#include "program/program_store.h"
#include "world/challenge.h"

namespace robotsim {

// Where a long piece of work runs: on a thread of its own in the program, and in tests when
// the test says so, on the test's thread.
class WorkRunner {
  public:
    virtual ~WorkRunner() = default;
    virtual void Start(std::function<void()> work) = 0;
    // Returns once the work has ended.
    virtual void Wait() = 0;
};

class ThreadWorkRunner final : public WorkRunner {
  public:
    ~ThreadWorkRunner() override { Wait(); }
    void Start(std::function<void()> work) override { thread_ = std::thread(std::move(work)); }
    void Wait() override {
        if (thread_.joinable())
            thread_.join();
    }

  private:
    std::thread thread_;
};

// A board that failed a check, with why.
struct FailedBoard {
    std::int64_t Index = 0;  // of its run
    std::string Label;
    BoardGrade Grade;
};

// One program checked against every board of a challenge, away from the thread that asks (a
// GradingJob, on the pool with the given number of threads); once it is finished, the other
// thread reads the grade and the failing boards.
class ChallengeCheck final : public GradingJob {
  public:
    // The most failing boards kept for the list; the grade counts every one.
    static constexpr std::size_t kMaxFailures = 1000;

    // The text, when given, is the program's lines as the learner wrote them, for the mistakes
    // that show in the text.
    ChallengeCheck(std::shared_ptr<const Challenge> challenge, ProgramStore program, int threads,
                   std::vector<std::string> text = {});

    const std::vector<ChallengeRun>& Runs() const { return runs_; }

    // Once finished:
    const ProgramGrade& Grade() const { return grade_; }
    const std::vector<FailedBoard>& Failures() const { return failures_; }
    // Whether it was cancelled before its last board.
    bool Cancelled() const { return cancelled_; }

  private:
    void Work(BatchStop& stop) override;

    std::shared_ptr<const Challenge> challenge_;
    ProgramStore program_;
    std::vector<std::string> text_;
    int threads_;
    std::vector<ChallengeRun> runs_;
    ProgramGrade grade_;
    bool cancelled_ = false;
    std::vector<FailedBoard> failures_;
};

// What a finished check says, as every front end says it: "Passed: the program passed all 4
// boards.", "Not passed: 0 of 4 boards passed.", "Check cancelled after 10 of 200 boards: 9
// passed so far.", with the median steps against the challenge's bar when it has one, and the
// likely mistake of the first failing board when there is one.
std::string CheckResultText(const ProgramGrade& grade, bool cancelled, std::int64_t boards,
                            std::optional<std::int64_t> medianBar);

// A board's label in the learner's language: "board 3" and "seed 17" translated, a board
// file's name as it is.
std::string BoardLabelText(const std::string& label);
// A failing board's entry in the learner's language: "board 3: crashed at step 5", "seed 17:
// ...", or the board file's name as it is.
std::string FailedBoardText(const FailedBoard& failed);

}  // namespace robotsim
