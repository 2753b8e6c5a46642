#include "report/folded_course_report.h"

#include <algorithm>
#include <sstream>

#include "batch/challenge_grading.h"
#include "report/course_report_html.h"
#include "runtime/atomic_file.h"

namespace robotsim {

FoldedCourseReport::FoldedCourseReport(const Course& course, const std::string& reportFile)
    : course_(course), file_(reportFile), lessons_(course.Lessons.size()), rows_(reportFile) {
    for (std::size_t l = 0; l < lessons_.size(); ++l) {
        lessons_[l].FailedBy.assign(ChallengeRuns(course.Lessons[l].Task).size(), 0);
        lessons_[l].Sections = std::make_unique<SpoolFile>(reportFile);
    }
}

void FoldedCourseReport::OnBoard(std::size_t lesson, const GradedBoard& board) {
    std::vector<std::int64_t>& failedBy = lessons_[lesson].FailedBy;
    const auto index = static_cast<std::size_t>(board.Index);
    if (!board.Grade.Passed() && index < failedBy.size())
        ++failedBy[index];
}

void FoldedCourseReport::AddGroup(const CourseReport& group) {
    std::vector<std::size_t> rowOffset;
    for (const Lesson& lesson : lessons_)
        rowOffset.push_back(static_cast<std::size_t>(lesson.Programs));
    std::ostringstream rows;
    CourseTableRows(rows, group, rowOffset);
    rows_.Write(rows.str());
    for (const LearnerGrades& learner : group.Grading.Learners) {
        ++handIns_;
        graded_ += learner.Status == HandInStatus::Graded ? 1 : 0;
    }
    passedAll_ += group.Grading.PassedEveryLesson(lessons_.size());
    for (std::size_t l = 0; l < lessons_.size() && l < group.Lessons.size(); ++l) {
        if (!group.Lessons[l].Class)
            continue;
        const ClassReport& lessonClass = *group.Lessons[l].Class;
        Lesson& lesson = lessons_[l];
        const ReportPlace place = LessonReportPlace(l);
        std::ostringstream sections;
        for (std::size_t row = 0; row < lessonClass.Programs.size(); ++row) {
            const ProgramReport& program = lessonClass.Programs[row];
            const std::size_t onPage = rowOffset[l] + row;
            lesson.Mistakes.Add(onPage, program.Grade);
            lesson.Passed += program.Grade.Passed ? 1 : 0;
            if (!program.Grade.Passed)
                FoldedProgramSection(sections, program, onPage, place);
        }
        lesson.Sections->Write(sections.str());
        lesson.Handed = true;
        lesson.Programs += lessonClass.ProgramCount;
        lesson.Loaded += lessonClass.LoadedCount;
    }
}

void FoldedCourseReport::Write() {
    AtomicFileWriter page(file_);
    const auto write = [&](std::string_view bytes) { page.Write(bytes); };
    CourseReport shape{course_.Title, {}, {}};
    for (const CourseLesson& lesson : course_.Lessons)
        shape.Lessons.push_back(
            LessonReport{lesson.ChallengeName, lesson.Task.Title, std::nullopt, {}});
    std::ostringstream html;
    CourseReportHead(html, shape, handIns_, graded_, passedAll_);
    write(html.str());
    rows_.CopyTo(write);
    for (std::size_t l = 0; l < lessons_.size(); ++l) {
        Lesson& lesson = lessons_[l];
        LessonReport& report = shape.Lessons[l];
        html.str("");
        if (l == 0)
            CourseTableEnd(html);
        if (lesson.Handed) {
            // The counts and the hard boards of the whole class; its programs are spooled.
            const std::vector<ChallengeRun> runs = ChallengeRuns(course_.Lessons[l].Task);
            ClassReport whole;
            whole.Title = course_.Lessons[l].Task.Title;
            whole.BoardCount = static_cast<std::int64_t>(runs.size());
            whole.ProgramCount = lesson.Programs;
            whole.LoadedCount = lesson.Loaded;
            whole.Folded = true;
            for (const std::size_t run : HardestRuns(lesson.FailedBy))
                whole.Hard.push_back(HardBoard{static_cast<std::int64_t>(run), runs[run].Label,
                                               lesson.FailedBy[run],
                                               PictureOf(DrawBoard(ChallengeBoardAt(runs[run])))});
            report.Class = std::move(whole);
        }
        if (LessonSectionHead(html, report, l, lesson.Passed)) {
            FoldedClassHead(html, *report.Class, lesson.Mistakes, LessonReportPlace(l));
            write(html.str());
            lesson.Sections->CopyTo(write);
            html.str("");
            html << "</section>\n";
        }
        write(html.str());
    }
    html.str("");
    if (lessons_.empty())
        CourseTableEnd(html);
    CourseReportEnd(html);
    write(html.str());
    page.Commit();
}

}  // namespace robotsim
