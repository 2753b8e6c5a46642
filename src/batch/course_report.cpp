#include "batch/course_report.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace robotsim {

std::optional<std::size_t> CourseReport::RowOf(std::size_t lesson, std::size_t learner) const {
    if (lesson >= Lessons.size() || !Lessons[lesson].Class)
        return std::nullopt;
    const std::vector<std::size_t>& rows = Lessons[lesson].LearnerOfRow;
    const auto found = std::find(rows.begin(), rows.end(), learner);
    if (found == rows.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - rows.begin());
}

void AddCourseGroup(CourseReport& whole, CourseReport group) {
    const std::size_t learners = whole.Grading.Learners.size();
    for (std::size_t l = 0; l < group.Lessons.size(); ++l) {
        LessonReport& lesson = group.Lessons[l];
        if (l >= whole.Lessons.size())
            whole.Lessons.push_back(LessonReport{lesson.Name, lesson.Title, std::nullopt, {}});
        if (!lesson.Class)
            continue;
        LessonReport& into = whole.Lessons[l];
        if (!into.Class)
            into.Class = ClassReport{lesson.Class->Title, lesson.Class->BoardCount, 0, 0, {}, {},
                                     lesson.Class->Folded};
        ClassReport& lessonClass = *into.Class;
        lessonClass.ProgramCount += lesson.Class->ProgramCount;
        lessonClass.LoadedCount += lesson.Class->LoadedCount;
        std::move(lesson.Class->Programs.begin(), lesson.Class->Programs.end(),
                  std::back_inserter(lessonClass.Programs));
        for (const std::size_t learner : lesson.LearnerOfRow)
            into.LearnerOfRow.push_back(learners + learner);
    }
    std::move(group.Grading.Learners.begin(), group.Grading.Learners.end(),
              std::back_inserter(whole.Grading.Learners));
    whole.Grading.Cancelled = whole.Grading.Cancelled || group.Grading.Cancelled;
}

CourseReportBuilder::CourseReportBuilder(const Course& course, int threads, std::size_t learners)
    : course_(course), threads_(threads), folded_(learners > kUnfoldedLearners) {
    for (const CourseLesson& lesson : course.Lessons)
        lessons_.push_back(LessonReport{lesson.ChallengeName, lesson.Task.Title, std::nullopt, {}});
}

CourseGradingHooks CourseReportBuilder::Hooks() {
    CourseGradingHooks hooks;
    hooks.KeepTally = true;
    hooks.BeginLesson = [this](std::size_t lesson, const LessonClass& lessonClass) {
        lesson_ = std::make_unique<ClassReportBuilder>(
            course_.Lessons[lesson].Task, lessonClass.Runs, lessonClass.Programs.Loaded, folded_);
        lesson_->LeaveHardBoards();
    };
    hooks.OnBoard = [this](std::size_t, const GradedBoard& board) {
        lesson_->Add(board);
        return true;
    };
    hooks.EndLesson = [this](std::size_t lesson, const LessonClass& lessonClass,
                             const std::vector<ProgramGrade>& rows, bool cancelled) {
        if (!cancelled) {
            LessonReport& report = lessons_[lesson];
            report.Class = lesson_->Finish(rows, lessonClass.Programs.ProgramOfRow(), threads_);
            report.LearnerOfRow = lessonClass.LearnerOfRow;
        }
        lesson_.reset();
    };
    return hooks;
}

CourseReport CourseReportBuilder::Finish(CourseGrading grading) {
    return CourseReport{course_.Title, std::move(lessons_), std::move(grading)};
}

}  // namespace robotsim
