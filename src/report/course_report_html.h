#pragma once

#include <string>

#include "batch/course_report.h"

namespace robotsim {

// A course's report as one HTML page that needs nothing else, like a class's: the course at a
// glance, a row for each hand-in and a column for each lesson, each cell saying what grading
// found, what the hand-in said where it says otherwise, and linking to the learner's program;
// then for each lesson the report of its class, as a class's report shows it.
std::string CourseReportHtml(const CourseReport& report);

}  // namespace robotsim
