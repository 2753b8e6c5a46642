#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "batch/grading_job.h"
#include "runtime/errors.h"
#include "world/challenge.h"

namespace robotsim {

// How a class's grading goes beyond its table: the runner's and the window's.
struct ClassGradingSettings {
    bool Report = true;  // make the report page
    // Each board as it is graded, in order, before its boards are let go; false stops the
    // grading. (The runner writes a lone program's boards.)
    std::function<bool(const GradedBoard& board)> OnBoard;
    // A file that cannot be read or loaded; false stops the loading there. None: go on.
    std::function<bool(const std::string& file, const RobotSimError& error)> OnLoadError;
    const std::atomic<int>* Interrupt = nullptr;  // the signal handler's flag
};

// A class's program files graded on a challenge, away from the thread that asks (a
// GradingJob), and made into its report page: Run reads the files, grades them on the pool with
// the given number of threads and writes the page into memory. Once it is finished, the other
// thread reads the table, and the page, which a cancelled job does not have.
class ClassReportJob final : public GradingJob {
  public:
    ClassReportJob(std::shared_ptr<const Challenge> challenge, std::vector<std::string> files,
                   int threads, ClassGradingSettings settings = {});

    // Once finished: the page, or nothing when the job was cancelled; and the class table.
    const std::optional<std::string>& Page() const { return page_; }
    const std::vector<ProgramGrade>& Table() const { return table_; }
    // The programs loaded, and the challenge's runs, once finished.
    const ClassPrograms& Programs() const { return programs_; }
    const std::vector<ChallengeRun>& Runs() const { return runs_; }

  private:
    void Work(BatchStop& stop) override;

    std::shared_ptr<const Challenge> challenge_;
    std::vector<std::string> files_;
    int threads_;
    ClassGradingSettings settings_;
    std::vector<ChallengeRun> runs_;
    ClassPrograms programs_;
    std::optional<std::string> page_;
    std::vector<ProgramGrade> table_;
};

}  // namespace robotsim
