#include "world/course_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/translation.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

// Two lessons in turn: the first with a starter and a hint after one failed check.
Course TwoLessons() {
    Course course;
    course.Title = "First steps";
    course.Hash = "0123456789abcdef";
    for (const char* name : {"walk.challenge", "clean.challenge"}) {
        course.Lessons.emplace_back();
        course.Lessons.back().ChallengeName = name;
        course.Lessons.back().Task.Title = name;
    }
    course.Lessons[0].Starter = {"00Go"};
    course.Lessons[0].Hints = {CourseHint{1, "Look first.", {}}};
    return course;
}

// The rest of the session's behaviour is one case table that the page's binding runs too
// (tests/web/course_session_cases.json); these are the parts only the native side can reach.

TEST(CourseSessionTest, DraftsComeBackByteForByteAndGarbageIsNoDrafts) {
    // Texts that a line-based format could bend: line ends of every kind, no end, empty lines.
    const std::vector<std::string> texts = {
        "", "\n", "00Go", "00Go\r\n01Left\r\n", "a\n\n\nb", "\rlone\r", "draft 1 x\nopen y"};
    for (const std::string& typed : texts) {
        CourseSession session;
        session.Open(TwoLessons(), std::nullopt, "", "before\n" + typed);
        session.Typed(typed);
        const std::string drafts = session.DraftsText();

        CourseSession again;
        const CourseUpdate reopened = again.Open(TwoLessons(), std::nullopt, drafts, "");
        EXPECT_EQ(reopened.Text.value_or(""), typed) << drafts;
        EXPECT_EQ(again.Leave(typed).Text.value_or(typed), "before\n" + typed) << drafts;
    }
    for (const std::string& garbage :
         {std::string("robotsim drafts 1\nbefore 9\nx\n"), std::string("robotsim drafts 1\nzzz"),
          std::string("robotsim drafts 1\ndraft -1 walk.challenge\n"),
          std::string("robotsim drafts 1\ndraft 99999999999999999999 walk.challenge\n"),
          std::string("robotsim drafts 1\ndraft 1\n"), std::string("not drafts\n"),
          std::string("\0\0", 2)}) {
        CourseSession session;
        const CourseUpdate opened = session.Open(TwoLessons(), std::nullopt, garbage, "mine\n");
        EXPECT_EQ(opened.Text, "00Go\n") << garbage;
        EXPECT_EQ(session.Leave("00Go\n").Text, "mine\n") << garbage;
    }
}

TEST(CourseSessionTest, SetsAsideKeptProgressThatCannotBeReadAndStartsAfresh) {
    CourseSession session;
    const CourseUpdate update = session.Open(
        TwoLessons(), KeptProgress{"robotsim progress 1\nbogus\n", "", "kept.progress.1"}, "", "");
    EXPECT_TRUE(update.SetAsideKept);
    EXPECT_NE(update.Message.find("kept.progress.1"), std::string::npos) << update.Message;
    EXPECT_EQ(session.Following().Of(0).Tries, 0);

    const CourseUpdate unread =
        session.Open(TwoLessons(), KeptProgress{"", "Cannot open file p", "p.unreadable"}, "", "");
    EXPECT_TRUE(unread.SetAsideKept);
    EXPECT_NE(unread.Message.find("(Cannot open file p)"), std::string::npos) << unread.Message;

    session.CheckFinished(0, "00Go\n", true);
    const CourseUpdate read =
        session.Open(TwoLessons(), KeptProgress{session.ProgressText(), "", "x"}, "", "");
    EXPECT_FALSE(read.SetAsideKept);
    EXPECT_EQ(read.Message, "");
    EXPECT_TRUE(session.Following().Of(0).Passed);
    EXPECT_EQ(read.Lesson, 1U);  // the first lesson to do
}

TEST(CourseSessionTest, RefusesWhatNoOpenCourseOrLessonAllows) {
    CourseSession session;
    EXPECT_THROW(session.Following(), RobotSimError);
    EXPECT_THROW(session.OpenLesson(0, ""), RobotSimError);
    EXPECT_FALSE(session.Leave("x").Left);
    EXPECT_EQ(session.Rows().size(), 0U);
    session.Open(TwoLessons(), std::nullopt, "", "");
    EXPECT_THROW(session.OpenLesson(1, ""), RobotSimError);  // locked
    EXPECT_THROW(session.OpenLesson(2, ""), RobotSimError);  // no such lesson
    EXPECT_EQ(session.CheckFinished(7, "00Go", true).RowsChanged, false);
    EXPECT_THROW(
        session.Import("p.progress", "robotsim progress 1\ncourse Other\ncourse-hash 0\n", ""),
        RobotSimError);
    EXPECT_THROW(session.HandIn("  "), RobotSimError);
    EXPECT_EQ(ReadProgressText(WriteProgressText(session.HandIn(" Ada "))).Learner, "Ada");
}

// A hint keyed to a mistake opens when a failed check finds that mistake, beside the hints that
// open by count, and only in its own lesson; a passing check or another mistake opens none.
TEST(CourseSessionTest, AHintKeyedToAMistakeOpensWhenACheckFindsIt) {
    UseLanguage("en");
    Course course = TwoLessons();
    course.Lessons[0].Hints[0].AfterFailures = 2;
    course.Lessons[0].MistakeHints = {
        MistakeHint{"go-without-looking", CourseHint{0, "Look before Go.", {{"de", "Schau."}}}}};
    CourseSession session;
    session.Open(course, std::nullopt, "", "");
    const auto hints = [&session] { return session.Current()->Hints; };
    EXPECT_EQ(session.CheckFinished(0, "00Go", false, "wrong-turns").Message, "");
    EXPECT_TRUE(hints().empty());
    // The second failure makes the counted hint ready as well.
    const CourseUpdate found = session.CheckFinished(0, "00Go", false, "go-without-looking");
    EXPECT_EQ(found.Message,
              "A hint is ready: press Hint to read it. The check found a likely mistake: a hint "
              "on it is open.");
    EXPECT_TRUE(found.HintReady);
    EXPECT_TRUE(found.RowsChanged);
    EXPECT_EQ(hints(), (std::vector<std::string>{"Hint on your mistake: Look before Go."}));
    EXPECT_EQ(session.CheckFinished(0, "00Go", false, "go-without-looking").Message, "");
    session.OpenHint();
    EXPECT_EQ(hints(), (std::vector<std::string>{"Hint 1: Look first.",
                                                 "Hint on your mistake: Look before Go."}));
    UseLanguage("de");
    EXPECT_NE(hints().back().find("Schau."), std::string::npos);
    UseLanguage("en");
    // A passing check names no mistake, and the hint stays open.
    EXPECT_EQ(session.CheckFinished(0, "00CanGo(00,-1)", true, "").Message, "");
    EXPECT_EQ(hints().size(), 2U);
}

}  // namespace
}  // namespace robotsim
