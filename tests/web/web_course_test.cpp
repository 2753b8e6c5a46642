#include "web_course.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

const std::string kCourse =
    "robotsim course 1\n"
    "title First steps\n"
    "lesson walk.challenge\n"
    "starter 00Go\n"
    "hint 1 CanGo steps only while the way is open.\n"
    "lesson corridor.challenge\n";
const std::vector<std::string> kFiles = {
    "walk.challenge",
    "robotsim challenge 1\ntitle Walk\ngoal halts\ngoal wall-ahead\ngenerate 5 5 2 seeds 1 to 3\n",
    "corridor.challenge",
    "robotsim challenge 1\ntitle Corridor\ngoal clean\nboard room.board\n",
    "room.board",
    "robotsim board 1\nsize 2 2\nrobot 0 0 north\n+---+---+\n|       |\n+   +   +\n|       |\n"
    "+---+---+\n",
};

// The chooser's title, read without the course's challenges at hand.
TEST(WebCourseTest, ACoursesTitleInALanguage) {
    const std::string text =
        "robotsim course 1\ntitle First steps\ntitle[de] Erste Schritte\n"
        "lesson walk.challenge\n";
    EXPECT_EQ(CourseTitleIn(text, "de_AT"), "Erste Schritte");
    EXPECT_EQ(CourseTitleIn(text, "fr"), "First steps");
    EXPECT_EQ(CourseTitleIn("robotsim course 1\nlessons sideways\n", "de"), "");
}

// What the session does is the case table's (course_session_cases_test.cpp); these are the
// binding's own parts: reading with the files the page fetched, and what a grading needs.
TEST(WebCourseTest, ReadsWithTheFilesFetchedAndStartsWithWhatThePageKept) {
    EXPECT_EQ(ChallengeFilesNamed(kCourse),
              (std::vector<std::string>{"walk.challenge", "corridor.challenge"}));
    WebCourse course;
    EXPECT_THROW(course.Start(std::nullopt, "", "", ""), RobotSimError);
    ASSERT_EQ(course.Read("first.course", kCourse, kFiles), "");
    EXPECT_EQ(course.KeptTitle(), "First steps");
    EXPECT_FALSE(course.Session().IsOpen());
    const CourseUpdate opened = course.Start(std::nullopt, "", "", "mine\n");
    EXPECT_EQ(opened.Text, "00Go\n");
    EXPECT_EQ(course.LessonFile(1), "corridor.challenge");
    EXPECT_EQ(course.LessonText(1), kFiles[3]);
    EXPECT_EQ(course.LessonFile(2), "");
    EXPECT_EQ(course.CourseText(), kCourse);
    EXPECT_EQ(course.Files(), kFiles);

    // A course that cannot be read leaves the one open as it was.
    const std::string missing = course.Read("first.course", kCourse, {kFiles[0], kFiles[1]});
    // In the runner's and the window's words.
    EXPECT_EQ(missing,
              "first.course:6:8: the challenge file 'corridor.challenge' cannot be opened");
    EXPECT_TRUE(course.Session().IsOpen());
    EXPECT_EQ(course.LessonFile(1), "corridor.challenge");

    // Progress kept under another name is read as kept, and set aside when it cannot be.
    course.Session().CheckFinished(0, "00Go\n", true);
    const std::string kept = course.Session().ProgressText();
    WebCourse again;
    ASSERT_EQ(again.Read("first.course", kCourse, kFiles), "");
    EXPECT_FALSE(again.Start(kept, "aside", "", "").SetAsideKept);
    EXPECT_EQ(again.Session().Following().Progress(), course.Session().Following().Progress());
    ASSERT_EQ(again.Read("first.course", kCourse, kFiles), "");
    EXPECT_TRUE(again.Start("robotsim progress 1\nx\n", "aside", "", "").SetAsideKept);
}

}  // namespace
}  // namespace robotsim
