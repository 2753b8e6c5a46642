#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/course_grading.h"
#include "batch/grading_job.h"
#include "batch/hand_in_stream.h"
#include "report/report_spools.h"
#include "world/course.h"

namespace robotsim {

// Learners graded at once by the runner and the window: enough boards for every thread, and
// few enough that a class of any size is graded in the memory of one group.
constexpr std::size_t kCourseLearnersAtOnce = 500;

// How a course's grading goes beyond the grades: the runner's, the window's and the page's.
struct CourseGradingSettings {
    // Make the report page.
    bool Report = true;
    // The learners graded at once, with a report or without: each group's hand-ins are let go
    // once it is graded, and the report keeps what it shows of them.
    std::size_t LearnersAtOnce = std::numeric_limits<std::size_t>::max();
    // Each group's hand-ins as they are graded, in order; false stops the grading. (The runner
    // writes their rows.)
    std::function<bool(const std::vector<HandIn>& handIns, const CourseGrading& grading)> OnGroup;
    const std::atomic<int>* Interrupt = nullptr;  // the signal handler's flag
    // For the report of a class too large to show unfolded: where its parts are set aside and
    // the page is put together (FoldedCourseReport), so that it is made in memory that does not
    // grow with the class; the job then writes the page itself. Without, and for a smaller
    // class, the page is made in memory.
    std::function<std::unique_ptr<ReportSpools>()> Spools;
};

// A course's hand-ins graded, away from the thread that asks (a GradingJob), and made into the
// teacher's page: the hand-ins are read when the job is made (so that the boards to grade are
// known), Run grades them on the pool a group at a time and makes the page; once it is
// finished the other thread reads the page, which a cancelled job does not have, and the
// grading.
class CourseReportJob final : public GradingJob {
  public:
    CourseReportJob(std::shared_ptr<const Course> course, const std::vector<std::string>& places,
                    int threads, CourseGradingSettings settings = {});
    // The same for hand-ins that are no files (the page's), read again as their group comes.
    CourseReportJob(std::shared_ptr<const Course> course, HandInTexts texts,
                    CourseGradingSettings settings = {});
    // The same for hand-ins already read.
    CourseReportJob(std::shared_ptr<const Course> course, std::vector<HandIn> handIns, int threads,
                    CourseGradingSettings settings = {});

    // Once finished: the page made in memory, or nothing when the job was cancelled or wrote
    // it to its spools; the grading of the last group; and how many learners were graded, of
    // them how many passed every lesson.
    const std::optional<std::string>& Page() const { return page_; }
    const CourseGrading& Grading() const { return grading_; }
    std::int64_t Learners() const { return learners_; }
    std::int64_t PassedEveryLesson() const { return passedAll_; }
    // With spools: whether the job wrote the page there, and why it could not, if so.
    bool PageWritten() const { return pageWritten_; }
    const std::string& ReportProblem() const { return reportProblem_; }

  private:
    struct Report;

    void Work(BatchStop& stop) override;
    std::vector<HandIn> NextGroup();
    // Grades a group into the report; false when the grading is to stop.
    bool GradeGroup(BatchStop& stop, const std::vector<HandIn>& group, Report& report);
    void Finish(Report& report);

    std::shared_ptr<const Course> course_;
    int threads_;
    CourseGradingSettings settings_;
    std::optional<HandInStream> stream_;
    std::vector<HandIn> handIns_;  // when given read
    std::size_t nextHandIn_ = 0;
    std::optional<std::string> page_;
    CourseGrading grading_;
    std::int64_t learners_ = 0;
    std::int64_t passedAll_ = 0;
    bool pageWritten_ = false;
    std::string reportProblem_;
};

}  // namespace robotsim
