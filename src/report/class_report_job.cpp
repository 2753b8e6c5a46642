/*
 * Grades a class's program files on one challenge and turns the results into a page held in
 * memory. The constructor only counts the boards; Run does the work, adding each graded board to a
 * report builder and publishing progress as it goes. One thread calls Run while another polls the
 * atomics, and the page and table may be read only after Finished returns true.
 */
#include "report/class_report_job.h"

#include <utility>

#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "batch/class_report.h"
#include "report/class_report_html.h"

namespace robotsim {

ClassReportJob::ClassReportJob(std::shared_ptr<const Challenge> challenge,
                               std::vector<std::string> files, int threads)
    : challenge_(std::move(challenge)),
      files_(std::move(files)),
      threads_(threads),
      boards_(static_cast<std::int64_t>(ChallengeRuns(*challenge_).size()) *
              static_cast<std::int64_t>(files_.size())) {}

void ClassReportJob::Run() {
    const ClassPrograms programs =
        LoadClassPrograms(files_, [](const std::string&, const RobotSimError&) { return true; });
    const std::vector<ChallengeRun> runs = ChallengeRuns(*challenge_);
    const auto runCount = static_cast<std::int64_t>(runs.size());
    // A program that could not be loaded has no boards to wait for.
    const std::int64_t skipped =
        runCount * static_cast<std::int64_t>(files_.size() - programs.Loaded.size());
    done_.store(skipped, std::memory_order_relaxed);
    ClassReportBuilder report(*challenge_, runs, programs.Loaded);
    const ClassGrading grading = GradePrograms(
        *challenge_, runs, programs.Stores(), programs.Names(), threads_, stop_,
        [&](const GradedBoard& board) {
            report.Add(board);
            // Correct only while boards arrive in program order. With 30 runs and one of three
            // files not loaded, Program 1 and Index 4 give 30 + 30 + 5 = 65 of 90.
            done_.store(
                skipped + static_cast<std::int64_t>(board.Program) * runCount + board.Index + 1,
                std::memory_order_relaxed);
            return true;
        },
        true);
    const bool cancelled = grading.Cancelled() || stop_.Requested();
    table_ = programs.Table(grading, cancelled);
    if (!cancelled)
        page_ = ClassReportHtml(report.Finish(table_, programs.ProgramOfRow(), threads_));
    // Release pairs with the acquire in Finished, so a reader that sees true also sees table_ and
    // page_; this must stay the last write.
    finished_.store(true, std::memory_order_release);
}

}  // namespace robotsim
