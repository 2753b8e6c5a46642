#include "report/course_report_job.h"

#include <algorithm>
#include <utility>

#include "batch/course_report.h"
#include "batch/hard_board_tally.h"
#include "report/course_report_html.h"
#include "report/folded_course_report.h"
#include "runtime/errors.h"

namespace robotsim {

// The report as the groups are graded: a small class's in memory, a large one's in its
// spools; the hard boards of the whole class, drawn once it is graded.
struct CourseReportJob::Report {
    std::size_t Learners = 0;
    std::optional<HardBoardTally> Hard;
    std::optional<CourseReport> Whole;
    std::unique_ptr<ReportSpools> Spools;
    std::optional<FoldedCourseReport> Folded;  // writes to Spools
    bool Wanted() const { return Whole || Folded; }
};

namespace {

CourseReport EmptyCourseReport(const Course& course) {
    CourseReport report{course.Title, {}, {}};
    for (const CourseLesson& lesson : course.Lessons)
        report.Lessons.push_back(
            LessonReport{lesson.ChallengeName, lesson.Task.Title, std::nullopt, {}});
    return report;
}

}  // namespace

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

CourseReportJob::CourseReportJob(std::shared_ptr<const Course> course, HandInTexts texts,
                                 CourseGradingSettings settings)
    : GradingJob(0, settings.Interrupt),
      course_(std::move(course)),
      threads_(1),
      settings_(std::move(settings)) {
    stream_.emplace(*course_, std::move(texts));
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
    const std::size_t most = std::max<std::size_t>(settings_.LearnersAtOnce, 1);
    if (stream_)
        return stream_->Next(most);
    std::vector<HandIn> group;
    for (; nextHandIn_ < handIns_.size() && group.size() < most; ++nextHandIn_)
        group.push_back(std::move(handIns_[nextHandIn_]));
    return group;
}

bool CourseReportJob::GradeGroup(BatchStop& stop, const std::vector<HandIn>& group,
                                 Report& report) {
    std::optional<CourseReportBuilder> builder;
    CourseGradingHooks hooks;
    if (report.Wanted()) {
        builder.emplace(*course_, threads_, report.Learners);
        hooks = builder->Hooks();
    }
    const auto add = hooks.OnBoard;
    hooks.OnBoard = [&](std::size_t lesson, const GradedBoard& board) {
        BoardDone();
        if (!add)
            return true;
        report.Hard->Add(lesson, board);
        return add(lesson, board);
    };
    grading_ = GradeHandIns(*course_, group, threads_, stop, hooks);
    learners_ += static_cast<std::int64_t>(grading_.Learners.size());
    passedAll_ += grading_.PassedEveryLesson(course_->Lessons.size());
    if ((settings_.OnGroup && !settings_.OnGroup(group, grading_)) || grading_.Cancelled)
        return false;
    if (!builder)
        return true;
    CourseReport part = builder->Finish(grading_);
    if (report.Whole) {
        AddCourseGroup(*report.Whole, std::move(part));
        return true;
    }
    try {
        report.Folded->AddGroup(part);
    } catch (const RobotSimError& error) {
        reportProblem_ = error.what();
        report.Folded.reset();  // the grades are still written
    }
    return true;
}

void CourseReportJob::Finish(Report& report) {
    if (report.Whole) {
        for (std::size_t l = 0; l < report.Whole->Lessons.size(); ++l) {
            if (report.Whole->Lessons[l].Class)
                report.Whole->Lessons[l].Class->Hard = report.Hard->Hardest(l);
        }
        page_ = CourseReportHtml(*report.Whole);
        return;
    }
    if (!report.Folded)
        return;
    try {
        report.Folded->Write(*report.Hard);
        pageWritten_ = true;
    } catch (const RobotSimError& error) {
        reportProblem_ = error.what();
    }
}

void CourseReportJob::Work(BatchStop& stop) {
    Report report;
    report.Learners = stream_ ? stream_->Count() : handIns_.size();
    if (settings_.Report) {
        report.Hard.emplace(*course_);
        if (!settings_.Spools || report.Learners <= CourseReportBuilder::kUnfoldedLearners) {
            report.Whole = EmptyCourseReport(*course_);
        } else {
            try {
                report.Spools = settings_.Spools();
                report.Folded.emplace(*course_, *report.Spools);
            } catch (const RobotSimError& error) {
                reportProblem_ = error.what();
            }
        }
    }
    // Each group is let go before the next is read.
    for (;;) {
        const std::vector<HandIn> group = NextGroup();
        if (group.empty())
            break;
        if (!GradeGroup(stop, group, report))
            return;
    }
    if (!stop.Requested())
        Finish(report);
}

}  // namespace robotsim
