#include "web_course.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(WebCourseTest, NamesItsChallengeFilesAndOpensWithThemAndTheirBoards) {
    EXPECT_EQ(ChallengeFilesNamed(kCourse),
              (std::vector<std::string>{"walk.challenge", "corridor.challenge"}));
    WebCourse course;
    ASSERT_EQ(course.Open("first.course", kCourse, kFiles), "");
    EXPECT_EQ(course.Following().Lessons().Lessons.size(), 2U);
    EXPECT_EQ(course.LessonText(1), kFiles[3]);

    const std::string missing = course.Open("first.course", kCourse, {kFiles[0], kFiles[1]});
    // In the runner's and the window's words.
    EXPECT_EQ(missing,
              "first.course:6:8: the challenge file 'corridor.challenge' cannot be opened");
    EXPECT_TRUE(course.IsOpen());  // the course open before stays
}

TEST(WebCourseTest, KeepsProgressAsTextThatOpensAgainAndHandsItIn) {
    WebCourse course;
    ASSERT_EQ(course.Open("first.course", kCourse, kFiles), "");
    course.RecordCheck(0, "00Go\n", false);
    EXPECT_TRUE(course.OpenHint(0));
    EXPECT_FALSE(course.OpenHint(0));
    course.RecordCheck(0, "00CanGo(00,-1)\n", true);
    const std::string kept = course.ProgressText();

    WebCourse again;
    ASSERT_EQ(again.Open("first.course", kCourse, kFiles), "");
    ASSERT_EQ(again.Restore(kept), "");
    EXPECT_EQ(again.Following().Progress(), course.Following().Progress());
    EXPECT_TRUE(again.Following().IsOpen(1));

    const CourseProgress handIn = ReadProgressText(again.HandInText(" Ada "));
    EXPECT_EQ(handIn.Learner, "Ada");
    EXPECT_EQ(handIn.Lessons[0].Tries, 2);
    EXPECT_EQ(handIn.Lessons[0].HintsOpened, 1);
    EXPECT_THROW(again.HandInText(""), RobotSimError);
}

TEST(WebCourseTest, ImportsWithoutLossAndSaysWhatCannotBeRead) {
    WebCourse course;
    ASSERT_EQ(course.Open("first.course", kCourse, kFiles), "");
    EXPECT_FALSE(course.Restore("robotsim progress 1\ntries x\n").empty());
    EXPECT_EQ(course.Following().Of(0).Tries, 0);

    course.RecordCheck(0, "00Go\n", false);
    CourseProgress other = course.Following().Progress();
    other.Lessons[1].Tries = 4;
    other.Lessons[1].Failures = 4;
    other.Lessons[0].Tries = 0;
    other.Lessons[0].Failures = 0;
    EXPECT_EQ(course.Import("other.progress", WriteProgressText(other)), "");
    EXPECT_EQ(course.Following().Of(0).Tries, 1);
    EXPECT_EQ(course.Following().Of(1).Tries, 4);

    const std::string broken = course.Import("bad.progress", "robotsim progress 1\nfailures\n");
    EXPECT_EQ(broken.rfind("bad.progress:2:", 0), 0U) << broken;
    other.Course = "Another course";
    EXPECT_FALSE(course.Import("another.progress", WriteProgressText(other)).empty());
    EXPECT_EQ(course.Following().Of(1).Tries, 4);
}

}  // namespace
}  // namespace robotsim
