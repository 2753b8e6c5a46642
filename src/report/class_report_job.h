#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/challenge_grading.h"
#include "world/challenge.h"

namespace robotsim {

// A class's program files graded on a challenge and made into its report page, away from the
// thread that asks: Run reads the files, grades them on the pool with the given number of
// threads and writes the page into memory; the other thread reads how far it has come,
// cancels it, and once it is finished, reads the page, which a cancelled job does not have.
class ClassReportJob {
  public:
    ClassReportJob(std::shared_ptr<const Challenge> challenge, std::vector<std::string> files,
                   int threads);

    void Run();
    void Cancel() { stop_.Request(StopReason::Interrupted); }

    // The boards to grade: every board of the challenge for every file.
    std::int64_t Boards() const { return boards_; }
    std::int64_t BoardsDone() const { return done_.load(std::memory_order_relaxed); }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }

    // Once finished: the page, or nothing when the job was cancelled; and the class table.
    const std::optional<std::string>& Page() const { return page_; }
    const std::vector<ProgramGrade>& Table() const { return table_; }

  private:
    std::shared_ptr<const Challenge> challenge_;
    std::vector<std::string> files_;
    int threads_;
    std::int64_t boards_ = 0;
    BatchStop stop_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> finished_{false};
    std::optional<std::string> page_;
    std::vector<ProgramGrade> table_;
};

}  // namespace robotsim
