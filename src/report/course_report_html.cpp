#include "report/course_report_html.h"

#include <algorithm>
#include <sstream>

#include "report/class_report_sections.h"
#include "report/text_escape.h"

namespace robotsim {
namespace {

// A lesson's class on the course's page; its programs are the hand-ins', not files.
ReportPlace LessonPlace(std::size_t lesson) {
    return ReportPlace{"l" + std::to_string(lesson + 1) + "-", 3, true};
}

std::string LessonId(std::size_t lesson) {
    return "lesson-" + std::to_string(lesson + 1);
}

// A learner's lesson in the table: what grading found, linked to the program's section, and
// what the hand-in says of itself where grading found otherwise.
void LessonCell(std::ostream& html, const CourseReport& report, std::size_t lesson,
                std::size_t learner, const LessonResult& result) {
    html << "<td data-lesson=\"" << lesson + 1 << "\">";
    std::optional<std::size_t> row = report.RowOf(lesson, learner);
    // A folded class has sections for the programs that failed alone.
    if (row && report.Lessons[lesson].Class->Folded && result.Grade && result.Grade->Passed)
        row.reset();
    if (!result.Grade && result.Said.Tries == 0) {
        html << "not tried</td>";
        return;
    }
    if (!result.Grade) {
        html << "no program";
    } else {
        const char* verdict = result.Grade->Passed ? "passed" : "failed";
        html << "<span class=\"" << verdict << "\">";
        if (row)
            html << "<a href=\"#" << ProgramAnchor(LessonPlace(lesson), *row) << "\">" << verdict
                 << "</a>";
        else
            html << verdict;
        html << "</span>";
        if (result.SaidOtherwise())
            html << "<br><span class=\"differs\">the hand-in says "
                 << (result.Said.Passed ? "passed" : "not passed") << "</span>";
    }
    if (!result.Misfit.empty())
        html << "<br><span class=\"differs\">" << MarkupText(result.Misfit) << "</span>";
    html << "<br><small>" << Plural(result.Said.Tries, "try", "tries") << ", "
         << Plural(result.Said.HintsOpened, "hint", "hints") << "</small></td>";
}

void CourseTable(std::ostream& html, const CourseReport& report) {
    // The lessons by number above the table, whose columns are headed by the numbers alone.
    html << "<section id=\"course\"><h2>The course</h2>\n<ol class=\"lessons\">";
    for (std::size_t l = 0; l < report.Lessons.size(); ++l)
        html << "<li><a href=\"#" << LessonId(l) << "\">" << MarkupText(report.Lessons[l].Title)
             << "</a></li>";
    html << "</ol>\n<div class=\"scroll\"><table id=\"course-table\"><thead><tr><th>learner</th>";
    for (std::size_t l = 0; l < report.Lessons.size(); ++l)
        html << "<th><a href=\"#" << LessonId(l) << "\" title=\""
             << MarkupText(report.Lessons[l].Title) << "\">" << l + 1 << "</a></th>";
    html << "<th class=\"number\">lessons passed</th></tr></thead>\n<tbody>\n";
    for (std::size_t h = 0; h < report.Grading.Learners.size(); ++h) {
        const LearnerGrades& learner = report.Grading.Learners[h];
        html << "<tr><th scope=\"row\" title=\"" << MarkupText(learner.File) << "\">"
             << MarkupText(learner.Learner);
        for (const std::string& note : learner.Notes)
            html << "<br><small class=\"note\">" << MarkupText(note) << "</small>";
        html << "</th>";
        if (learner.Status != HandInStatus::Graded) {
            html << "<td class=\"not-graded\" colspan=\"" << report.Lessons.size() + 1
                 << "\">Not graded: " << MarkupText(learner.Problem) << "</td></tr>\n";
            continue;
        }
        for (std::size_t l = 0; l < learner.Lessons.size() && l < report.Lessons.size(); ++l)
            LessonCell(html, report, l, h, learner.Lessons[l]);
        html << "<td class=\"number\">" << learner.LessonsPassed() << "</td></tr>\n";
    }
    html << "</tbody></table></div>\n</section>\n";
}

void Lesson(std::ostream& html, const CourseReport& report, std::size_t lesson) {
    const LessonReport& lessonReport = report.Lessons[lesson];
    html << "<section class=\"lesson\" id=\"" << LessonId(lesson) << "\"><h2>Lesson " << lesson + 1
         << ": " << MarkupText(lessonReport.Title) << "</h2>\n<p>" << MarkupText(lessonReport.Name);
    if (!lessonReport.Class) {
        html << ": nobody handed in a program for it.</p>\n</section>\n";
        return;
    }
    const ClassReport& lessonClass = *lessonReport.Class;
    std::int64_t passed = 0;
    for (const ProgramReport& program : lessonClass.Programs)
        passed += program.Grade.Passed ? 1 : 0;
    const ReportPlace place = LessonPlace(lesson);
    html << ": " << Plural(lessonClass.ProgramCount, "program", "programs") << " on "
         << Plural(lessonClass.BoardCount, "board", "boards") << ", " << passed
         << " passed.</p>\n<section id=\"" << place.Prefix << "class\"><h3>The class</h3>\n";
    ClassReportSections(html, lessonClass, place);
    html << "</section>\n";
}

}  // namespace

std::string CourseReportHtml(const CourseReport& report) {
    std::ostringstream html;
    const auto graded = std::count_if(
        report.Grading.Learners.begin(), report.Grading.Learners.end(),
        [](const LearnerGrades& learner) { return learner.Status == HandInStatus::Graded; });
    const std::int64_t passedAll = report.Grading.PassedEveryLesson(report.Lessons.size());
    const auto handIns = static_cast<std::int64_t>(report.Grading.Learners.size());
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Course report: " << MarkupText(report.Title) << "</title>\n<style>"
         << kReportStyle
         << ".differs { color: #a11; font-size: 0.9em; } td.not-graded { background: #fde2d6; }\n"
         << "ol.lessons { columns: 2 18em; }\n"
         << "</style>\n</head>\n<body>\n<main>\n<h1>Course report: " << MarkupText(report.Title)
         << "</h1>\n<p id=\"summary\">" << Plural(handIns, "hand-in", "hand-ins") << " of "
         << Plural(static_cast<std::int64_t>(report.Lessons.size()), "lesson", "lessons") << ": "
         << passedAll << " passed every lesson";
    if (graded < handIns)
        html << ", " << handIns - graded << " not graded";
    html << ".</p>\n";
    CourseTable(html, report);
    for (std::size_t l = 0; l < report.Lessons.size(); ++l)
        Lesson(html, report, l);
    html << "</main>\n</body>\n</html>\n";
    return html.str();
}

}  // namespace robotsim
