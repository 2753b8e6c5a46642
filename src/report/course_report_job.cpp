#include "report/course_report_job.h"

#include <utility>

#include "batch/course_report.h"
#include "report/course_report_html.h"
#include "report/folded_course_report.h"
#include "runtime/errors.h"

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
    return stream_->Next(settings_.Report && !grouped_ ? std::numeric_limits<std::size_t>::max()
                                                       : settings_.LearnersAtOnce);
}

void CourseReportJob::WorkFolded(BatchStop& stop, std::size_t learners) {
    grouped_ = true;
    std::optional<FoldedCourseReport> folded;
    const auto fail = [&](const RobotSimError& error) {
        reportProblem_ = error.what();
        folded.reset();  // the grades are still written
    };
    try {
        folded.emplace(*course_, *settings_.ReportFile);
    } catch (const RobotSimError& error) {
        fail(error);
    }
    for (std::vector<HandIn> group = NextGroup(); !group.empty(); group = NextGroup()) {
        std::optional<CourseReportBuilder> report;
        CourseGradingHooks hooks;
        if (folded) {
            report.emplace(*course_, threads_, learners);
            hooks = report->Hooks();
        }
        const auto add = hooks.OnBoard;
        hooks.OnBoard = [&](std::size_t lesson, const GradedBoard& board) {
            BoardDone();
            if (!add)
                return true;
            folded->OnBoard(lesson, board);
            return add(lesson, board);
        };
        grading_ = GradeHandIns(*course_, group, threads_, stop, hooks);
        learners_ += static_cast<std::int64_t>(grading_.Learners.size());
        passedAll_ += grading_.PassedEveryLesson(course_->Lessons.size());
        if ((settings_.OnGroup && !settings_.OnGroup(group, grading_)) || grading_.Cancelled)
            return;
        try {
            if (folded)
                folded->AddGroup(report->Finish(grading_));
        } catch (const RobotSimError& error) {
            fail(error);
        }
    }
    if (!folded || stop.Requested())
        return;
    try {
        folded->Write();
        pageWritten_ = true;
    } catch (const RobotSimError& error) {
        fail(error);
    }
}

void CourseReportJob::Work(BatchStop& stop) {
    const std::size_t learners = stream_ ? stream_->Count() : handIns_.size();
    if (settings_.Report && settings_.ReportFile && stream_ &&
        learners > CourseReportBuilder::kUnfoldedLearners) {
        WorkFolded(stop, learners);
        return;
    }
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
