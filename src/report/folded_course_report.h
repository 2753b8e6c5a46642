#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/class_grading.h"
#include "batch/course_report.h"
#include "batch/hard_board_tally.h"
#include "report/class_report_sections.h"
#include "report/report_spools.h"
#include "world/course.h"

namespace robotsim {

// A large class's course report (folded), made group by group in memory that does not grow
// with the class: each group's table rows and failing programs' sections go to spools as the
// group is graded, and what the page says of the whole class (its counts and each lesson's
// likely mistakes) is added up as it goes. The page is byte for byte the one CourseReportHtml
// makes of the whole class at once.
class FoldedCourseReport {
  public:
    // The course and the spools must outlive the report. Throws what the spools throw.
    FoldedCourseReport(const Course& course, ReportSpools& spools);

    // A group's report, its lessons folded, in the order of the groups.
    void AddGroup(const CourseReport& group);
    // The page, with the whole class's hard boards, put together in the spools.
    void Write(const HardBoardTally& hard);

  private:
    struct Lesson {
        bool Handed = false;  // some learner handed in a program for it
        std::int64_t Programs = 0;
        std::int64_t Loaded = 0;
        std::int64_t Passed = 0;
        MistakeTally Mistakes;
        std::size_t Sections = 0;  // its spool
    };

    const Course& course_;
    ReportSpools& spools_;
    std::vector<Lesson> lessons_;
    std::size_t rows_ = 0;  // the table's spool
    std::int64_t handIns_ = 0;
    std::int64_t graded_ = 0;
    std::int64_t passedAll_ = 0;
};

}  // namespace robotsim
