#include "report/course_report_job.h"

#include <utility>

#include "batch/course_report.h"
#include "report/course_report_html.h"

namespace robotsim {

CourseReportJob::CourseReportJob(std::shared_ptr<const Course> course,
                                 const std::vector<std::string>& places, int threads,
                                 CourseGradingSettings settings)
    : GradingJob(0, settings.Interrupt),
      course_(std::move(course)),
      threads_(threads),
      settings_(std::move(settings)) {
    stream_.emplace(*course_, places, threads_);
    SetBoards(stream_->Boards());
}

CourseReportJob::CourseReportJob(std::shared_ptr<const Course> course, std::vector<HandIn> handIns,
                                 int threads, CourseGradingSettings settings)
    : GradingJob(0, settings.Interrupt),
      course_(std::move(course)),
      threads_(threads),
      settings_(std::move(settings)),
      handIns_(std::move(handIns)) {
    const std::vector<std::int64_t> lessonBoards = LessonBoards(*course_);
    std::int64_t boards = 0;
    for (const HandIn& handIn : handIns_)
        boards += BoardsToGrade(*course_, lessonBoards, handIn);
    SetBoards(boards);
}

std::vector<HandIn> CourseReportJob::NextGroup() {
    if (!stream_)
        return std::exchange(handIns_, {});
    return stream_->Next(settings_.Report ? std::numeric_limits<std::size_t>::max()
                                          : settings_.LearnersAtOnce);
}

void CourseReportJob::Work(BatchStop& stop) {
    std::optional<CourseReportBuilder> report;
    CourseGradingHooks hooks;
    if (settings_.Report) {
        report.emplace(*course_, threads_, stream_ ? stream_->Count() : handIns_.size());
        hooks = report->Hooks();
    }
    const auto add = hooks.OnBoard;
    hooks.OnBoard = [this, add](std::size_t lesson, const GradedBoard& board) {
        BoardDone();
        return !add || add(lesson, board);
    };
    for (std::vector<HandIn> group = NextGroup(); !group.empty(); group = NextGroup()) {
        grading_ = GradeHandIns(*course_, group, threads_, stop, hooks);
        learners_ += static_cast<std::int64_t>(grading_.Learners.size());
        passedAll_ += grading_.PassedEveryLesson(course_->Lessons.size());
        if ((settings_.OnGroup && !settings_.OnGroup(group, grading_)) || grading_.Cancelled)
            break;
    }
    if (report && !grading_.Cancelled && !stop.Requested())
        page_ = CourseReportHtml(report->Finish(grading_));
}

}  // namespace robotsim
