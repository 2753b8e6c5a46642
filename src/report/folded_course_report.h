#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/class_grading.h"
#include "batch/course_report.h"
#include "report/class_report_sections.h"
#include "runtime/spool_file.h"
#include "world/course.h"

namespace robotsim {

// A large class's course report (folded), made group by group in memory that does not grow
// with the class: each group's table rows and failing programs' sections go to spool files
// beside the page as the group is graded, and what the page says of the whole class (its
// counts, each lesson's likely mistakes and hard boards) is added up as it goes. The page is
// byte for byte the one CourseReportHtml makes of the whole class at once.
class FoldedCourseReport {
  public:
    // The course must outlive the report; the page is to be written to reportFile.
    FoldedCourseReport(const Course& course, const std::string& reportFile);

    // Every graded board of every group, as the grading hands it over.
    void OnBoard(std::size_t lesson, const GradedBoard& board);
    // A group's report, its lessons folded, in the order of the groups.
    void AddGroup(const CourseReport& group);
    // The page, written to its file by the atomic file's rules. Throws FileError.
    void Write();

  private:
    struct Lesson {
        bool Handed = false;  // some learner handed in a program for it
        std::int64_t Programs = 0;
        std::int64_t Loaded = 0;
        std::int64_t Passed = 0;
        MistakeTally Mistakes;
        std::vector<std::int64_t> FailedBy;  // for each board, the programs that failed it
        std::unique_ptr<SpoolFile> Sections;
    };

    const Course& course_;
    std::string file_;
    std::vector<Lesson> lessons_;
    SpoolFile rows_;
    std::int64_t handIns_ = 0;
    std::int64_t graded_ = 0;
    std::int64_t passedAll_ = 0;
};

}  // namespace robotsim
