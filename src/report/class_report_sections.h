#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "batch/class_report.h"

namespace robotsim {

// The parts of a class's report page, for a page that holds more than one class: a course's
// report has a class for each lesson.

// "1 board", "3 boards": a count with its noun.
std::string Plural(std::int64_t n, const char* one, const char* many);

// The page's style sheet, the same for every report.
extern const char* const kReportStyle;

// Where a class's sections go on a page: the prefix of each of their ids, so that the ids of
// two classes differ, and the level of their headings.
struct ReportPlace {
    std::string Prefix;
    int Level = 2;
    // The programs are no files of the teacher's (a course's hand-ins hold them): the page
    // offers each program to save, and its commands name the file it is saved as.
    bool ProgramsInPage = false;
};

// The id of a row's program section.
std::string ProgramAnchor(const ReportPlace& place, std::size_t row);

// The class table, closing the section it is written in; the boards most programs fail, and a
// section for each program.
void ClassReportSections(std::ostream& html, const ClassReport& report, const ReportPlace& place);

}  // namespace robotsim
