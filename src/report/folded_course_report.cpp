#include "report/folded_course_report.h"

#include <algorithm>
#include <sstream>

#include "batch/challenge_grading.h"
#include "report/course_report_html.h"

namespace robotsim {

FoldedCourseReport::FoldedCourseReport(const Course& course, ReportSpools& spools)
    : course_(course), spools_(spools), lessons_(course.Lessons.size()) {
    rows_ = spools_.NewSpool();
    for (Lesson& lesson : lessons_)
        lesson.Sections = spools_.NewSpool();
}

void FoldedCourseReport::AddGroup(const CourseReport& group) {
    std::vector<std::size_t> rowOffset;
    for (const Lesson& lesson : lessons_)
        rowOffset.push_back(static_cast<std::size_t>(lesson.Programs));
    std::ostringstream rows;
    CourseTableRows(rows, group, rowOffset);
    spools_.Spool(rows_, rows.str());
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
        spools_.Spool(lesson.Sections, sections.str());
        lesson.Handed = true;
        lesson.Programs += lessonClass.ProgramCount;
        lesson.Loaded += lessonClass.LoadedCount;
    }
}

void FoldedCourseReport::Write(const HardBoardTally& hard) {
    const auto write = [&](std::string_view bytes) { spools_.Page(bytes); };
    CourseReport shape{course_.Title, {}, {}};
    for (const CourseLesson& lesson : course_.Lessons)
        shape.Lessons.push_back(
            LessonReport{lesson.ChallengeName, lesson.Task.Title, std::nullopt, {}});
    std::ostringstream html;
    CourseReportHead(html, shape, handIns_, graded_, passedAll_);
    write(html.str());
    spools_.PageSpool(rows_);
    for (std::size_t l = 0; l < lessons_.size(); ++l) {
        Lesson& lesson = lessons_[l];
        LessonReport& report = shape.Lessons[l];
        html.str("");
        if (l == 0)
            CourseTableEnd(html);
        if (lesson.Handed) {
            // The counts and the hard boards of the whole class; its programs are spooled.
            ClassReport whole;
            whole.Title = course_.Lessons[l].Task.Title;
            whole.BoardCount =
                static_cast<std::int64_t>(ChallengeRuns(course_.Lessons[l].Task).size());
            whole.ProgramCount = lesson.Programs;
            whole.LoadedCount = lesson.Loaded;
            whole.Folded = true;
            whole.Hard = hard.Hardest(l);
            report.Class = std::move(whole);
        }
        if (LessonSectionHead(html, report, l, lesson.Passed)) {
            FoldedClassHead(html, *report.Class, lesson.Mistakes, LessonReportPlace(l));
            write(html.str());
            spools_.PageSpool(lesson.Sections);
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
    spools_.Commit();
}

}  // namespace robotsim
