#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/challenge_grading.h"
#include "batch/class_grading.h"
#include "batch/class_programs.h"
#include "world/course.h"
#include "world/course_progress.h"
#include "world/progress_file.h"

namespace robotsim {

// Whether a hand-in is graded, and when it is not, why.
enum class HandInStatus {
    Graded,
    Unreadable,   // the file cannot be read, or is no hand-in at all
    NotAHandIn,   // a progress file: it names no learner
    OtherCourse,  // a hand-in for a course of another title
};

// A hand-in as a teacher's grading takes it: its file, and what it holds or why it is not
// graded. A hand-in for an earlier version of the course is graded against today's lessons,
// matched by their names, with a note that says so.
struct HandIn {
    std::string File;
    HandInStatus Status = HandInStatus::Graded;
    std::string Problem;      // for one not graded: why, in a sentence
    CourseProgress Progress;  // what it holds, when it could be read
    // What the teacher is told of one graded: an earlier version, lessons the course lacks, a
    // learner's older hand-in left out.
    std::vector<std::string> Notes;
    // Lessons whose counts do not fit: what they say of themselves is not taken.
    std::vector<CountMisfit> Misfits;
    // When its file was last written, where it is a file.
    std::optional<std::filesystem::file_time_type> Written;
    // Its learner's name, or where it has none its file's name.
    std::string Learner() const;
};

// A hand-in that cannot be read, with why.
HandIn UnreadableHandIn(const std::string& file, const std::string& problem);
// A hand-in file read for a course; what cannot be read or is not for this course keeps its
// reason.
HandIn ReadHandIn(const Course& course, const std::string& file);
// A hand-in's text as a file of that name would be read, for a front end that holds no files
// (the page).
HandIn HandInOfText(const Course& course, const std::string& file, std::string_view text);

// Whether a lesson's record holds a program to grade: a line that is not blank.
bool HandsInAProgram(const LessonProgress& lesson);
// The boards a hand-in's grading takes: each lesson's boards (a course's lessons' counts, in
// its order) for each program handed in for it.
std::vector<std::int64_t> LessonBoards(const Course& course);
std::int64_t BoardsToGrade(const Course& course, const std::vector<std::int64_t>& lessonBoards,
                           const HandIn& handIn);

// One learner's lesson, graded: what the hand-in says of it, and what its program does on the
// lesson's boards.
struct LessonResult {
    LessonProgress Said;                // tries, hints and "passed" as the hand-in gives them,
                                        // without its program
    std::optional<ProgramGrade> Grade;  // none: no program was handed in for the lesson
    // Why what the hand-in says of the lesson is not taken (its counts do not fit); "" when
    // it is.
    std::string Misfit;
    // Whether the hand-in says the lesson was passed, and grading found otherwise.
    bool SaidOtherwise() const { return Grade && Misfit.empty() && Said.Passed != Grade->Passed; }
};

struct LearnerGrades {
    std::string Learner;
    std::string File;
    HandInStatus Status = HandInStatus::Graded;
    std::string Problem;
    std::vector<std::string> Notes;     // the hand-in's
    std::vector<LessonResult> Lessons;  // one for each lesson of the course, when graded
    std::int64_t LessonsPassed() const;
};

struct CourseGrading {
    std::vector<LearnerGrades> Learners;  // in the order of the hand-ins
    bool Cancelled = false;
    // The learners graded who passed each of the course's lessons.
    std::int64_t PassedEveryLesson(std::size_t lessons) const;
};

// What a lesson's grading hands to those that follow it (the report): its class is the
// programs handed in for it, one a learner who handed one in.
struct LessonClass {
    const CourseLesson& Lesson;
    const std::vector<ChallengeRun>& Runs;
    const ClassPrograms& Programs;
    std::vector<std::size_t> LearnerOfRow;  // for each row of the class, its hand-in's index
};
struct CourseGradingHooks {
    std::function<void(std::size_t lesson, const LessonClass& lessonClass)> BeginLesson;
    // A board of the lesson's class as GradePrograms hands it over; false stops the grading.
    std::function<bool(std::size_t lesson, const GradedBoard& board)> OnBoard;
    // The lesson's rows, in the order of its class; cancelled: its grading was stopped, and
    // the rows are not whole.
    std::function<void(std::size_t lesson, const LessonClass& lessonClass,
                       const std::vector<ProgramGrade>& rows, bool cancelled)>
        EndLesson;
    bool KeepTally = false;  // each board's tally, for a report
};

// Grades every hand-in of this course again, trusting nothing it says of itself: for each
// lesson, the class of the programs handed in for it on the lesson's boards, as a challenge's
// class is graded. Hand-ins not graded keep their row with their reason.
CourseGrading GradeHandIns(const Course& course, const std::vector<HandIn>& handIns, int threads,
                           BatchStop& stop, const CourseGradingHooks& hooks = {});

}  // namespace robotsim
