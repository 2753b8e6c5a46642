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
                std::size_t learner, const LessonResult& result, std::size_t rowOffset) {
    html << "<td data-lesson=\"" << lesson + 1 << "\">";
    std::optional<std::size_t> row = report.RowOf(lesson, learner);
    if (row)
        *row += rowOffset;
    // A folded class has sections for the programs that failed alone.
    if (row && report.Lessons[lesson].Class->Folded && result.Grade && result.Grade->Passed)
        row.reset();
    const std::int64_t predictions =
        std::int64_t{result.Said.PredictionsRight} + result.Said.PredictionsWrong;
    if (!result.Grade && result.Said.Tries == 0 && predictions == 0) {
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
         << Plural(result.Said.HintsOpened, "hint", "hints");
    // What the learner predicted is the hand-in's word alone: no run can check it.
    if (predictions > 0)
        html << "; <span class=\"predictions\">predictions, as the hand-in says: "
             << result.Said.PredictionsRight << " right, " << result.Said.PredictionsWrong
             << " wrong</span>";
    html << "</small></td>";
}

}  // namespace

void CourseReportHead(std::ostream& html, const CourseReport& report, std::int64_t handIns,
                      std::int64_t graded, std::int64_t passedAll) {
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
}

void CourseTableRows(std::ostream& html, const CourseReport& report,
                     const std::vector<std::size_t>& rowOffset) {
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
            LessonCell(html, report, l, h, learner.Lessons[l],
                       l < rowOffset.size() ? rowOffset[l] : 0);
        html << "<td class=\"number\">" << learner.LessonsPassed() << "</td></tr>\n";
    }
}

void CourseTableEnd(std::ostream& html) {
    html << "</tbody></table></div>\n</section>\n";
}

bool LessonSectionHead(std::ostream& html, const LessonReport& lessonReport, std::size_t lesson,
                       std::int64_t passed) {
    html << "<section class=\"lesson\" id=\"" << LessonId(lesson) << "\"><h2>Lesson " << lesson + 1
         << ": " << MarkupText(lessonReport.Title) << "</h2>\n<p>" << MarkupText(lessonReport.Name);
    if (!lessonReport.Class) {
        html << ": nobody handed in a program for it.</p>\n</section>\n";
        return false;
    }
    const ClassReport& lessonClass = *lessonReport.Class;
    html << ": " << Plural(lessonClass.ProgramCount, "program", "programs") << " on "
         << Plural(lessonClass.BoardCount, "board", "boards") << ", " << passed
         << " passed.</p>\n<section id=\"" << LessonPlace(lesson).Prefix
         << "class\"><h3>The class</h3>\n";
    return true;
}

ReportPlace LessonReportPlace(std::size_t lesson) {
    return LessonPlace(lesson);
}

void CourseReportEnd(std::ostream& html) {
    html << "</main>\n</body>\n</html>\n";
}

std::string CourseReportHtml(const CourseReport& report) {
    std::ostringstream html;
    const auto graded = std::count_if(
        report.Grading.Learners.begin(), report.Grading.Learners.end(),
        [](const LearnerGrades& learner) { return learner.Status == HandInStatus::Graded; });
    CourseReportHead(html, report, static_cast<std::int64_t>(report.Grading.Learners.size()),
                     graded, report.Grading.PassedEveryLesson(report.Lessons.size()));
    CourseTableRows(html, report, {});
    CourseTableEnd(html);
    for (std::size_t l = 0; l < report.Lessons.size(); ++l) {
        std::int64_t passed = 0;
        if (report.Lessons[l].Class) {
            for (const ProgramReport& program : report.Lessons[l].Class->Programs)
                passed += program.Grade.Passed ? 1 : 0;
        }
        if (LessonSectionHead(html, report.Lessons[l], l, passed)) {
            ClassReportSections(html, *report.Lessons[l].Class, LessonPlace(l));
            html << "</section>\n";
        }
    }
    CourseReportEnd(html);
    return html.str();
}

}  // namespace robotsim
