#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_position.h"
#include "world/course_progress.h"

namespace robotsim {

// A progress file, or a hand-in: a learner's progress in a course as text a person can read,
// carried from one device to another or handed in to the teacher. A hand-in is a progress file
// with the learner's name; importing either gives the same progress.
//
//     robotsim hand-in 1
//     course First steps with the robot
//     course-hash 8c1f0a2d93be4f57
//     name Ada Lovelace
//     lesson 1-walk-to-a-wall.challenge
//     lesson-hash 3e0b5c9a71d2f846
//     tries 3
//     failures 2
//     hints 1
//     passed yes
//     program 00Go
//     program 01Can(00,02)
//     lesson 2-clean-a-corridor.challenge
//     tries 1
//     failures 1
//     passed no
//     program 00Clean
//
// A progress file starts "robotsim progress 1" and has no name. The program lines are the
// lesson's program as it was typed, each after "program " (a line of its own for an empty one).
// "lesson-hash" is the lesson's version its program was checked on; files written before it
// was kept have none, and read as they always did.
//
// Version 2 adds each lesson's predictions and the mistakes whose keyed hints are open:
//
//     predictions-right 2
//     predictions-wrong 1
//     last-prediction 3 4 east
//     last-run halted 5 4 north
//     mistake-hints clean-after-step go-without-looking
//
// A file that holds none of them is written as version 1, which every build reads.
inline constexpr std::string_view kProgressFileHeader = "robotsim progress 1";
inline constexpr std::string_view kHandInFileHeader = "robotsim hand-in 1";
inline constexpr std::string_view kProgressFileHeader2 = "robotsim progress 2";
inline constexpr std::string_view kHandInFileHeader2 = "robotsim hand-in 2";
inline constexpr std::string_view kProgressFileExtension = ".progress";
inline constexpr std::string_view kHandInFileExtension = ".hand-in";
// Room for a course of many lessons, each with a long program.
inline constexpr std::size_t kProgressFileCapacity = std::size_t{2} * 1024 * 1024;
inline constexpr std::size_t kMaxProgressLessons = 1000;
inline constexpr std::size_t kMaxLearnerName = 100;  // characters

// A progress file or hand-in that cannot be read, with the line and column at fault.
class ProgressFileError : public TextFileError {
  public:
    using TextFileError::TextFileError;
};

// A lesson whose counts do not fit together (more failed tries than tries, or passed when no try
// passed): its name and why, in a sentence.
struct CountMisfit {
    std::string Lesson;
    std::string Reason;
    friend bool operator==(const CountMisfit&, const CountMisfit&) = default;
};

// The progress a text describes, with its Learner for a hand-in; throws ProgressFileError for
// anything it does not accept. Given misfits, a lesson whose counts do not fit is named there
// and kept, so that grading loses only what that lesson says of itself.
CourseProgress ReadProgressText(std::string_view text, std::vector<CountMisfit>* misfits = nullptr);

// The text of progress: a hand-in when it has a learner, else a progress file. Reading it gives
// the same progress.
std::string WriteProgressText(const CourseProgress& progress);

// Throws FileError "Cannot open file <name>" when it cannot be read, and ProgressFileError.
CourseProgress LoadProgressFile(const std::string& name,
                                std::vector<CountMisfit>* misfits = nullptr);
void SaveProgressFile(const std::string& name, const CourseProgress& progress);

// A learner's name as a hand-in keeps it: the typed text without blanks at its ends. Throws
// RobotSimError when it is empty, too long or holds a control character.
std::string LearnerName(std::string_view typed);

}  // namespace robotsim
