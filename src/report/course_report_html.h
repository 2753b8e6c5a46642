#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "batch/course_report.h"
#include "report/class_report_sections.h"

namespace robotsim {

// A course's report as one HTML page that needs nothing else, like a class's: the course at a
// glance, a row for each hand-in and a column for each lesson, each cell saying what grading
// found, what the hand-in said where it says otherwise, and linking to the learner's program;
// then for each lesson the report of its class, as a class's report shows it.
std::string CourseReportHtml(const CourseReport& report);

// The same page in its parts, in this order, for a class written group by group: the head
// with its counts and the table's head (of the report, its title and lessons alone are
// taken); each group's rows, a lesson's rows numbered on from rowOffset[lesson]; the table's
// end; each lesson's head, which says whether its class's sections follow, to be closed with
// "</section>\n"; the page's end.
void CourseReportHead(std::ostream& html, const CourseReport& report, std::int64_t handIns,
                      std::int64_t graded, std::int64_t passedAll);
void CourseTableRows(std::ostream& html, const CourseReport& report,
                     const std::vector<std::size_t>& rowOffset);
void CourseTableEnd(std::ostream& html);
bool LessonSectionHead(std::ostream& html, const LessonReport& lessonReport, std::size_t lesson,
                       std::int64_t passed);
ReportPlace LessonReportPlace(std::size_t lesson);
void CourseReportEnd(std::ostream& html);

}  // namespace robotsim
