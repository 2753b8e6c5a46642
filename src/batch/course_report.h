#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/class_report.h"
#include "batch/course_grading.h"
#include "world/course.h"

namespace robotsim {

// What a teacher's report shows of a course's hand-ins: every learner's lesson at a glance,
// and for each lesson the report of its class, the programs handed in for it.
struct LessonReport {
    std::string Name;   // the lesson's challenge file
    std::string Title;  // its challenge's title
    // None: nobody handed in a program for it.
    std::optional<ClassReport> Class;
    std::vector<std::size_t> LearnerOfRow;  // for each row of its class, its hand-in's index
};

struct CourseReport {
    std::string Title;
    std::vector<LessonReport> Lessons;  // in the course's order
    CourseGrading Grading;
    // The row of a learner's program in its lesson's class, or nothing when none was graded.
    std::optional<std::size_t> RowOf(std::size_t lesson, std::size_t learner) const;
};

// A group's report added to the report of the groups before it, its learners and its rows
// numbered on: the class's report made group by group is the one made of it at once, but for
// the hard boards, which are the whole class's (HardBoardTally).
void AddCourseGroup(CourseReport& whole, CourseReport group);

// Gathers a course's report while its hand-ins are graded: each lesson's class report is
// finished as its lesson ends, while its boards are still at hand.
class CourseReportBuilder {
  public:
    // Above so many learners, each lesson's class is folded (ClassReport::Folded).
    static constexpr std::size_t kUnfoldedLearners = 300;

    // The course must outlive the builder; learners: how many hand-ins are graded, in all
    // groups. Its classes are given no hard boards: they are the whole class's.
    CourseReportBuilder(const Course& course, int threads, std::size_t learners);
    CourseReportBuilder(const CourseReportBuilder&) = delete;
    CourseReportBuilder& operator=(const CourseReportBuilder&) = delete;

    // The hooks to grade with; they refer to this builder.
    CourseGradingHooks Hooks();
    CourseReport Finish(CourseGrading grading);

  private:
    const Course& course_;
    int threads_;
    bool folded_;
    std::vector<LessonReport> lessons_;
    std::unique_ptr<ClassReportBuilder> lesson_;  // the lesson being graded
};

}  // namespace robotsim
