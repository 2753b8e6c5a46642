#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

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

// The class's failing programs grouped by the likely mistake named, the largest group first:
// "14 of 30: stepped before cleaning", with the first program of each and its board. Rows
// are added in their order, a large class's group by group.
class MistakeTally {
  public:
    void Add(std::size_t row, const ProgramGrade& grade);
    void Write(std::ostream& html, std::int64_t programs, const ReportPlace& place) const;

  private:
    struct Group {
        std::string Code;
        std::int64_t Count = 0;
        std::size_t First = 0;
        ProgramGrade Sample;  // the first's
    };
    std::vector<Group> groups_;
};

// A folded class's sections before its programs' (its counts and hard boards alone are
// taken from the report): the note, closing the section it is written in, the mistakes and
// the boards most programs fail.
void FoldedClassHead(std::ostream& html, const ClassReport& report, const MistakeTally& mistakes,
                     const ReportPlace& place);
// A failing program of a large class, folded to its verdict and its failing boards.
void FoldedProgramSection(std::ostream& html, const ProgramReport& program, std::size_t row,
                          const ReportPlace& place);

// The class table, closing the section it is written in; the boards most programs fail, and a
// section for each program.
void ClassReportSections(std::ostream& html, const ClassReport& report, const ReportPlace& place);

}  // namespace robotsim
