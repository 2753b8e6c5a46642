#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/course.h"
#include "world/prediction.h"

namespace robotsim {

enum class LessonState { NotTried, Tried, Passed };

// The most tries or failed tries a lesson counts: far more than a learner makes, and few enough
// digits that a teacher's table keeps its columns apart. A file that says more is refused.
inline constexpr std::int32_t kMaxProgressCount = 1000000;

// What a learner has done in one lesson.
struct LessonProgress {
    std::string Lesson;         // the lesson's challenge name, as the course gives it
    std::int32_t Tries = 0;     // checks of a program
    std::int32_t Failures = 0;  // of them, the ones that failed
    std::int32_t HintsOpened = 0;
    bool Passed = false;
    // The program that last passed, or while none has, the one last checked.
    std::vector<std::string> Program;
    // The lesson's version (CourseLesson::Hash) its program was checked on; "" where unknown,
    // as in a file written before records carried it.
    std::string Hash;
    // The predictions judged against a run, right and wrong, and the last of them.
    std::int32_t PredictionsRight = 0;
    std::int32_t PredictionsWrong = 0;
    std::optional<JudgedPrediction> LastPrediction = std::nullopt;
    // The codes of the mistakes checks found whose keyed hints are open, in the order found.
    std::vector<std::string> MistakesFound = {};

    LessonState State() const;
    friend bool operator==(const LessonProgress&, const LessonProgress&) = default;
};

// A learner's progress in a course, as the window and the page keep it and as a progress file
// or a hand-in carries it from one device to another.
struct CourseProgress {
    std::string Course;                  // the course's title
    std::string CourseHash;              // the hash of the course's text it was last made with
    std::optional<std::string> Learner;  // a hand-in's name, as the learner typed it
    // A lesson each, in the course's order; lessons that a newer version of the course no
    // longer has are kept after them, so that nothing is lost.
    std::vector<LessonProgress> Lessons;

    const LessonProgress* Find(std::string_view lesson) const;
    friend bool operator==(const CourseProgress&, const CourseProgress&) = default;
};

// Progress for a course that nobody has tried yet.
CourseProgress NewProgress(const Course& course);

// Brings another record of the same course's progress into this one, lesson by lesson, so that
// nothing either holds is lost: the most tries, failures and hints, passed when either passed,
// and the program of the record with more tries (a passing one before one that did not pass),
// with the lesson's version it was checked on; the most right and wrong predictions, and the
// last prediction of the record with more of them; the mistakes found in either, ours first.
// The title, hash and learner stay this record's.
void MergeProgress(CourseProgress& into, const CourseProgress& from);

// One learner following one course: which lessons are open, the hints they may open, and the
// checks they make, kept as the course's progress.
class CourseFollowing {
  public:
    // Progress made with another version of the course keeps what its lessons hold, by their
    // names.
    CourseFollowing(Course course, const CourseProgress& progress);

    const Course& Lessons() const { return course_; }
    const CourseProgress& Progress() const { return progress_; }
    const LessonProgress& Of(std::size_t lesson) const;

    // Whether a lesson may be tried: with lessons in turn, the first and every one after a
    // passed one (and any already tried); otherwise every one.
    bool IsOpen(std::size_t lesson) const;
    // How many of a lesson's hints the learner may read now, opened ones included.
    int HintsAvailable(std::size_t lesson) const;
    // Opens the lesson's next hint, when one is available; nothing when none is.
    const CourseHint* OpenHint(std::size_t lesson);
    // A check of a program on the lesson, passed or failed.
    void RecordCheck(std::size_t lesson, std::vector<std::string> program, bool passed);
    // A prediction judged against a run of the lesson.
    void RecordPrediction(std::size_t lesson, const JudgedPrediction& judged);
    // A mistake a check found whose keyed hint opens; false when it was found before.
    bool RecordMistake(std::size_t lesson, std::string_view code);
    // The first lesson after this one that is open and not passed yet; nothing when none is.
    std::optional<std::size_t> NextLesson(std::size_t after) const;
    // The lesson to start with: the first open one not passed, else the first.
    std::size_t FirstToDo() const;

    // Brings a progress file or a hand-in of this course in (MergeProgress). Throws
    // RobotSimError, and changes nothing, when it is another course's.
    void Import(const CourseProgress& other);

  private:
    LessonProgress& At(std::size_t lesson);

    Course course_;
    CourseProgress progress_;
};

}  // namespace robotsim
