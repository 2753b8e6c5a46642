#include "report/course_report_job.h"

#include <utility>

#include "batch/course_report.h"
#include "batch/hand_in_stream.h"
#include "report/course_report_html.h"

namespace robotsim {

CourseReportJob::CourseReportJob(const std::shared_ptr<const Course>& course,
                                 const std::vector<std::string>& places, int threads)
    : CourseReportJob(course, ReadHandIns(*course, places), threads) {}

CourseReportJob::CourseReportJob(std::shared_ptr<const Course> course, std::vector<HandIn> handIns,
                                 int threads)
    : course_(std::move(course)), handIns_(std::move(handIns)), threads_(threads) {
    for (const CourseLesson& lesson : course_->Lessons) {
        std::int64_t programs = 0;
        for (const HandIn& handIn : handIns_) {
            if (handIn.Status != HandInStatus::Graded)
                continue;
            const LessonProgress* said = handIn.Progress.Find(lesson.ChallengeName);
            programs += said && HandsInAProgram(*said) ? 1 : 0;
        }
        if (programs > 0)
            boards_ += programs * static_cast<std::int64_t>(ChallengeRuns(lesson.Task).size());
    }
}

void CourseReportJob::Run(const std::function<void()>& onBoard) {
    CourseReportBuilder report(*course_, threads_, handIns_.size());
    CourseGradingHooks hooks = report.Hooks();
    const auto add = hooks.OnBoard;
    hooks.OnBoard = [this, add, &onBoard](std::size_t lesson, const GradedBoard& board) {
        done_.fetch_add(1, std::memory_order_relaxed);
        if (onBoard)
            onBoard();
        return add(lesson, board);
    };
    grading_ = GradeHandIns(*course_, handIns_, threads_, stop_, hooks);
    if (!grading_.Cancelled && !stop_.Requested())
        page_ = CourseReportHtml(report.Finish(grading_));
    finished_.store(true, std::memory_order_release);
}

}  // namespace robotsim
