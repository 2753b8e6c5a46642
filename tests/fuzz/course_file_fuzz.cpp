// Feeds arbitrary bytes to the course file reader, with one challenge file beside it. It must
// either refuse them with a CourseFileError or give a course whose file reads back to the same
// course. Any crash, sanitizer report or other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "world/challenge_file.h"
#include "world/course_file.h"

namespace {

robotsim::Challenge Beside(const std::string& name) {
    if (name != "walk.challenge")
        throw robotsim::FileError("Cannot open file " + name);
    return robotsim::ReadChallengeText(
        "robotsim challenge 1\ntitle Walk\ngoal halts\ngenerate 5 5 2 seeds 1 to 2\n",
        [](const std::string& board) -> robotsim::BoardDescription {
            throw robotsim::FileError("Cannot open file " + board);
        });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace robotsim;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Course course;
    try {
        course = ReadCourseText(text, Beside);
    } catch (const CourseFileError&) {
        return 0;
    }
    const std::string written = WriteCourseText(course);
    Course again = ReadCourseText(written, Beside);
    if (WriteCourseText(again) != written || again.Hash != CourseTextHash(written))
        __builtin_trap();
    again.Hash = course.Hash;
    if (!(again == course))
        __builtin_trap();
    return 0;
}
