#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/file_position.h"
#include "world/course.h"

namespace robotsim {

// A course file: plain text that a teacher writes in an editor, beside the challenge files of
// its lessons. The course's own settings come first, then its lessons in order, each with the
// lines that belong to it below it; '#' starts a comment line:
//
//     robotsim course 1
//     title First steps with the robot
//     title[de] Erste Schritte mit dem Roboter
//     lessons in-turn
//     lesson 1-walk-to-a-wall.challenge
//     starter 00Go
//     hint 1 Go moves the robot one cell. What must the program do after it?
//     hint[de] Go fährt den Roboter ein Feld weit. Was muss das Programm danach tun?
//     hint 3 Can(00,01) goes back to slot 00 while the way ahead is open.
//     lesson 2-clean-a-corridor.challenge
//
// "lessons in-turn" opens each lesson once the one before it is passed, "lessons any-order"
// opens them all at once. "lesson NAME" names a challenge file beside the course (or in a
// folder below it); "starter LINE" gives a line of the program the learner starts from, and
// "hint N TEXT" a hint that opens after N failed checks, never fewer than the hint before it,
// and "hint when CODE TEXT" one that opens when a check finds the mistake of that code
// ("hint when clean-after-step Clean comes before Go."), after the hints that open by count.
// "title[TAG]" and "hint[TAG]" give the title, and the hint above, in another language.
inline constexpr std::string_view kCourseFileHeader = "robotsim course 1";
inline constexpr std::string_view kCourseFileExtension = ".course";
inline constexpr std::size_t kCourseFileCapacity = std::size_t{256} * 1024;
inline constexpr std::size_t kMaxCourseLessons = 200;
inline constexpr std::size_t kMaxLessonHints = 20;
inline constexpr std::size_t kMaxStarterLines = 1000;
inline constexpr int kMaxHintFailures = 1000;

// A course file that cannot be read, with the line and column at fault.
class CourseFileError : public TextFileError {
  public:
    using TextFileError::TextFileError;
};

// Gives the challenge of a challenge file that a course names; throws ChallengeFileError or
// RobotSimError (a file that cannot be opened) when it cannot.
using ChallengeLoader = std::function<Challenge(const std::string& name)>;

// The course a text describes, its Hash that of the text; throws CourseFileError for anything it
// does not accept, a lesson's challenge file that cannot be read included.
Course ReadCourseText(std::string_view text, const ChallengeLoader& loadChallenge);

// The text of a course; reading it gives the same course (with the hash of this text), and a
// file that was written so reads and writes back to the same bytes.
std::string WriteCourseText(const Course& course);

// The hash of a course's text, sixteen hexadecimal digits, the same whatever its line ends and
// with or without a byte-order mark: a course copied between machines stays the same version.
std::string CourseTextHash(std::string_view text);

// The version of a lesson as grading sees it, sixteen hexadecimal digits: the hash of its
// challenge's goals, limits and boards (a board file's board included), not of the words a
// learner reads, so that a mended task text or a new translation keeps the lesson's version.
std::string LessonHash(const Challenge& task);

// Reads a course file, with the challenge files of its lessons taken from its folder. Throws
// FileError "Cannot open file <name>" when it cannot be read, and CourseFileError.
Course LoadCourseFile(const std::string& name);

}  // namespace robotsim
