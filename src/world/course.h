#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/challenge.h"

namespace robotsim {

// A hint of a lesson: it opens once the learner's checks have failed so many times, and only
// when the learner asks for it.
struct CourseHint {
    int AfterFailures = 1;
    std::string Text;
    std::map<std::string, std::string> Languages;  // the text by language tag in lower case

    const std::string& TextIn(std::string_view language) const;
    friend bool operator==(const CourseHint&, const CourseHint&) = default;
};

// A hint keyed to a mistake: it opens once a check finds that mistake (its code), whatever
// the count of failed checks.
struct MistakeHint {
    std::string Mistake;
    CourseHint Hint;  // its AfterFailures unused
    friend bool operator==(const MistakeHint&, const MistakeHint&) = default;
};

// A step of a course: a challenge, the program the learner starts from, and hints in order.
struct CourseLesson {
    std::string ChallengeName;  // as the course names it: "1-walk-to-a-wall.challenge"
    Challenge Task;
    std::vector<std::string> Starter;       // the starter program's lines; none: an empty text box
    std::vector<CourseHint> Hints;          // their AfterFailures never decrease
    std::vector<MistakeHint> MistakeHints;  // one for each mistake at most
    // The lesson asks the learner to say, before each run, where the robot will stop and
    // which way it will face (its "predict" line).
    bool AsksPrediction = false;
    // The version of what grading checks of the lesson (LessonHash of its Task), which a
    // learner's record of the lesson carries, so that grading can name the lessons changed since.
    std::string Hash;

    // How many of the hints a learner may open after so many failed checks.
    int HintsOpenAfter(int failures) const;
    // The hint keyed to a mistake's code, if the lesson has one.
    const CourseHint* HintFor(std::string_view mistake) const;
    friend bool operator==(const CourseLesson&, const CourseLesson&) = default;
};

// How lessons open: each once the one before is passed, or all of them from the start.
enum class LessonOrder { InTurn, AnyOrder };

// A path of lessons that a teacher sets.
struct Course {
    std::string Title;
    std::map<std::string, std::string> Titles;  // the title by language tag in lower case
    LessonOrder Order = LessonOrder::InTurn;
    std::vector<CourseLesson> Lessons;
    // The hash of the text it was read from, which a hand-in carries, so that grading can
    // tell another version of the course from this one.
    std::string Hash;

    const std::string& TitleIn(std::string_view language) const;
    // The lesson of a challenge's name; nothing when the course has none of that name.
    const CourseLesson* Lesson(std::string_view challengeName) const;
    friend bool operator==(const Course&, const Course&) = default;
};

}  // namespace robotsim
