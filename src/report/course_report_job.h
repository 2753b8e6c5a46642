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
#include "world/course.h"

namespace robotsim {

// How a course's grading goes beyond the grades: the runner's, the window's and the page's.
struct CourseGradingSettings {
    // Make the report page, which needs the whole class at once unless it is written to a
    // ReportFile.
    bool Report = true;
    // Without a report, or with one written to a ReportFile, the learners graded at once:
    // few enough that a class of any size is graded in the memory of one group.
    std::size_t LearnersAtOnce = std::numeric_limits<std::size_t>::max();
    // Each group's hand-ins as they are graded, in order; false stops the grading. (The runner
    // writes their rows.)
    std::function<bool(const std::vector<HandIn>& handIns, const CourseGrading& grading)> OnGroup;
    const std::atomic<int>* Interrupt = nullptr;  // the signal handler's flag
    // With a report of a class too large to show unfolded, read from files: the page's file,
    // which the job then writes itself, grading LearnersAtOnce at a time, in memory that
    // does not grow with the class (FoldedCourseReport).
    std::optional<std::string> ReportFile;
};

// A course's hand-ins graded, away from the thread that asks (a GradingJob), and made into the
// teacher's page: the hand-ins are read when the job is made (so that the boards to grade are
// known), Run grades them on the pool and writes the page into memory; once it is finished the
// other thread reads the page, which a cancelled job does not have, and the grading.
class CourseReportJob final : public GradingJob {
  public:
    CourseReportJob(std::shared_ptr<const Course> course, const std::vector<std::string>& places,
                    int threads, CourseGradingSettings settings = {});
    // The same for hand-ins already read (the page's, from their texts).
    CourseReportJob(std::shared_ptr<const Course> course, std::vector<HandIn> handIns, int threads,
                    CourseGradingSettings settings = {});

    // Once finished: the page, or nothing when the job was cancelled; the grading (of the last
    // group, which with a report is the whole class); and how many learners were graded, of
    // them how many passed every lesson.
    const std::optional<std::string>& Page() const { return page_; }
    const CourseGrading& Grading() const { return grading_; }
    std::int64_t Learners() const { return learners_; }
    std::int64_t PassedEveryLesson() const { return passedAll_; }
    // With a ReportFile: whether the job wrote the page there, and why it could not, if so.
    bool PageWritten() const { return pageWritten_; }
    const std::string& ReportProblem() const { return reportProblem_; }

  private:
    void Work(BatchStop& stop) override;
    std::vector<HandIn> NextGroup();
    void WorkFolded(BatchStop& stop, std::size_t learners);

    std::shared_ptr<const Course> course_;
    int threads_;
    CourseGradingSettings settings_;
    std::optional<HandInStream> stream_;
    std::vector<HandIn> handIns_;  // when given read
    std::optional<std::string> page_;
    CourseGrading grading_;
    std::int64_t learners_ = 0;
    std::int64_t passedAll_ = 0;
    bool grouped_ = false;  // graded LearnersAtOnce at a time
    bool pageWritten_ = false;
    std::string reportProblem_;
};

}  // namespace robotsim
