#include "world/course_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

// Three lessons; the first with a hint at once and two after failures.
Course ThreeLessons(LessonOrder order) {
    Course course;
    course.Title = "First steps";
    course.Hash = "0123456789abcdef";
    course.Order = order;
    char version = 'a';
    for (const char* name : {"walk.challenge", "clean.challenge", "home.challenge"}) {
        course.Lessons.emplace_back();
        course.Lessons.back().ChallengeName = name;
        course.Lessons.back().Hash = std::string(16, version++);
    }
    course.Lessons[0].Hints = {CourseHint{0, "Look first.", {}}, CourseHint{2, "Go moves.", {}},
                               CourseHint{2, "Can jumps.", {}}};
    return course;
}

TEST(CourseFollowingTest, OpensLessonsInTurnAsEachIsPassed) {
    CourseFollowing following(ThreeLessons(LessonOrder::InTurn), CourseProgress{});
    EXPECT_TRUE(following.IsOpen(0));
    EXPECT_FALSE(following.IsOpen(1));
    EXPECT_FALSE(following.IsOpen(3));
    EXPECT_EQ(following.FirstToDo(), 0U);
    EXPECT_EQ(following.NextLesson(0), std::nullopt);

    following.RecordCheck(0, {"00Turn"}, false);
    EXPECT_FALSE(following.IsOpen(1));
    EXPECT_EQ(following.Of(0).State(), LessonState::Tried);
    following.RecordCheck(0, {"00Go"}, true);
    EXPECT_TRUE(following.IsOpen(1));
    EXPECT_FALSE(following.IsOpen(2));
    EXPECT_EQ(following.NextLesson(0), 1U);
    EXPECT_EQ(following.FirstToDo(), 1U);
    // A failed check after a pass keeps the passing program, the pass and the lesson's version
    // it passed on.
    following.RecordCheck(0, {"00Turn"}, false);
    EXPECT_EQ(following.Of(0),
              (LessonProgress{"walk.challenge", 3, 2, 0, true, {"00Go"}, "aaaaaaaaaaaaaaaa"}));
    EXPECT_EQ(following.Progress().CourseHash, "0123456789abcdef");

    CourseFollowing any(ThreeLessons(LessonOrder::AnyOrder), CourseProgress{});
    EXPECT_TRUE(any.IsOpen(2));
    EXPECT_EQ(any.NextLesson(0), 1U);
}

// The counts stop at the most a file may say, and a pass there still leaves a file that reads.
TEST(CourseFollowingTest, CountsStopAtTheMostAFileHoldsAndStayReadable) {
    CourseProgress progress;
    progress.Lessons.push_back(
        LessonProgress{"walk.challenge", kMaxProgressCount, kMaxProgressCount, 0, false, {}, ""});
    CourseFollowing following(ThreeLessons(LessonOrder::InTurn), progress);
    following.RecordCheck(0, {"00Turn"}, false);
    EXPECT_EQ(following.Of(0).Tries, kMaxProgressCount);
    following.RecordCheck(0, {"00Go"}, true);
    const CourseProgress read = ReadProgressText(WriteProgressText(following.Progress()));
    EXPECT_EQ(read.Lessons.front(), (LessonProgress{"walk.challenge",
                                                    kMaxProgressCount,
                                                    kMaxProgressCount - 1,
                                                    0,
                                                    true,
                                                    {"00Go"},
                                                    "aaaaaaaaaaaaaaaa"}));
}

TEST(CourseFollowingTest, OpensHintsInOrderAsFailuresReachThemAndOnlyWhenAsked) {
    CourseFollowing following(ThreeLessons(LessonOrder::InTurn), CourseProgress{});
    EXPECT_EQ(following.HintsAvailable(0), 1);
    EXPECT_EQ(following.Of(0).HintsOpened, 0);
    ASSERT_NE(following.OpenHint(0), nullptr);
    EXPECT_EQ(following.Of(0).HintsOpened, 1);
    EXPECT_EQ(following.OpenHint(0), nullptr);  // the next needs two failures
    following.RecordCheck(0, {}, false);
    EXPECT_EQ(following.OpenHint(0), nullptr);
    following.RecordCheck(0, {}, false);
    EXPECT_EQ(following.HintsAvailable(0), 3);
    EXPECT_EQ(following.OpenHint(0)->Text, "Go moves.");
    EXPECT_EQ(following.OpenHint(0)->Text, "Can jumps.");
    EXPECT_EQ(following.OpenHint(0), nullptr);
    EXPECT_EQ(following.HintsAvailable(1), 0);
    EXPECT_EQ(following.OpenHint(1), nullptr);
}

// Two records of one learner's predictions are one history seen at two times: the most of each
// count, the last prediction of the record with more of them, and every open keyed hint.
TEST(CourseProgressTest, MergingKeepsTheLaterPredictionAndEveryOpenKeyedHint) {
    const auto judged = [](std::int32_t col) {
        return JudgedPrediction{Prediction{Cell{col, 0}, Heading::East()},
                                RunOutcome{RunStop::Halted, Cell{1, 0}, Heading::East()}};
    };
    const auto lesson = [](std::int32_t right, std::int32_t wrong,
                           std::optional<JudgedPrediction> last, std::vector<std::string> found) {
        LessonProgress progress{"walk.challenge", 1, 1, 0, false, {}, ""};
        progress.PredictionsRight = right;
        progress.PredictionsWrong = wrong;
        progress.LastPrediction = std::move(last);
        progress.MistakesFound = std::move(found);
        return progress;
    };
    struct Case {
        const char* What;
        LessonProgress Ours;
        LessonProgress Theirs;
        LessonProgress Merged;
    };
    const std::vector<Case> cases = {
        {"more predictions bring their last", lesson(1, 0, judged(1), {"wrong-turns"}),
         lesson(1, 2, judged(2), {"endless-loop", "wrong-turns"}),
         lesson(1, 2, judged(2), {"wrong-turns", "endless-loop"})},
        {"fewer keep ours, the most of each count", lesson(0, 3, judged(2), {}),
         lesson(2, 0, judged(1), {"go-without-looking"}),
         lesson(2, 3, judged(2), {"go-without-looking"})},
        {"a last prediction where ours has none", lesson(0, 0, std::nullopt, {}),
         lesson(0, 1, judged(3), {}), lesson(0, 1, judged(3), {})},
        {"none in theirs leaves ours", lesson(1, 0, judged(1), {}), lesson(0, 0, std::nullopt, {}),
         lesson(1, 0, judged(1), {})},
    };
    for (const Case& c : cases) {
        CourseProgress into{"First steps", "0123456789abcdef", std::nullopt, {c.Ours}};
        MergeProgress(into, CourseProgress{"First steps", "0123456789abcdef", "Ada", {c.Theirs}});
        EXPECT_EQ(into.Lessons, std::vector<LessonProgress>{c.Merged}) << c.What;
    }
}

TEST(CourseProgressTest, MergingKeepsWhatEitherRecordHolds) {
    struct Case {
        const char* What;
        LessonProgress Ours;
        LessonProgress Theirs;
        LessonProgress Merged;
    };
    const std::vector<Case> cases = {
        {"more tries bring their program",
         {"walk.challenge", 2, 2, 0, false, {"a"}, "ours"},
         {"walk.challenge", 4, 4, 1, false, {"b"}, "theirs"},
         {"walk.challenge", 4, 4, 1, false, {"b"}, "theirs"}},
        {"fewer tries keep ours",
         {"walk.challenge", 4, 3, 2, false, {"a"}, "ours"},
         {"walk.challenge", 2, 2, 0, false, {"b"}, "theirs"},
         {"walk.challenge", 4, 3, 2, false, {"a"}, "ours"}},
        {"a pass beats more tries without one",
         {"walk.challenge", 5, 5, 0, false, {"a"}, "ours"},
         {"walk.challenge", 2, 1, 0, true, {"b"}, "theirs"},
         {"walk.challenge", 5, 5, 0, true, {"b"}, "theirs"}},
        {"our pass stays",
         {"walk.challenge", 2, 1, 1, true, {"a"}, "ours"},
         {"walk.challenge", 9, 9, 0, false, {"b"}, "theirs"},
         {"walk.challenge", 9, 9, 1, true, {"a"}, "ours"}},
        {"the later of two passes",
         {"walk.challenge", 2, 1, 0, true, {"a"}, "ours"},
         {"walk.challenge", 3, 1, 0, true, {"b"}, "theirs"},
         {"walk.challenge", 3, 1, 0, true, {"b"}, "theirs"}},
    };
    for (const Case& c : cases) {
        CourseProgress into{"First steps", "0123456789abcdef", std::nullopt, {c.Ours}};
        const CourseProgress from{"First steps", "fedcba9876543210", "Ada", {c.Theirs}};
        MergeProgress(into, from);
        EXPECT_EQ(into.Lessons, std::vector<LessonProgress>{c.Merged}) << c.What;
        EXPECT_EQ(into.CourseHash, "0123456789abcdef") << c.What;
        EXPECT_EQ(into.Learner, std::nullopt) << c.What;
    }
}

TEST(CourseProgressTest, ImportNeverDropsNewerProgressAndKeepsLessonsOfOtherVersions) {
    CourseFollowing following(ThreeLessons(LessonOrder::InTurn), CourseProgress{});
    following.RecordCheck(0, {"00Go"}, true);
    following.RecordCheck(1, {"00Clean"}, false);
    // An older record from another device, of another version with a lesson since removed.
    const CourseProgress older{"First steps",
                               "fedcba9876543210",
                               std::nullopt,
                               {{"walk.challenge", 1, 1, 0, false, {"00Turn"}, ""},
                                {"gone.challenge", 2, 1, 0, true, {"00Go"}, ""}}};
    following.Import(older);
    EXPECT_EQ(following.Of(0),
              (LessonProgress{"walk.challenge", 1, 1, 0, true, {"00Go"}, "aaaaaaaaaaaaaaaa"}));
    EXPECT_EQ(following.Of(1).Tries, 1);
    ASSERT_EQ(following.Progress().Lessons.size(), 4U);
    EXPECT_EQ(following.Progress().Lessons[3].Lesson, "gone.challenge");

    // Progress of another course is refused, and nothing changes.
    const CourseProgress before = following.Progress();
    CourseProgress other = older;
    other.Course = "Another course";
    try {
        following.Import(other);
        ADD_FAILURE() << "another course's progress was taken";
    } catch (const RobotSimError& error) {
        EXPECT_STREQ(error.what(),
                     "this progress is of the course 'Another course', not of 'First steps'");
    }
    EXPECT_EQ(following.Progress(), before);

    // Starting from kept progress is the same as importing it.
    CourseFollowing again(ThreeLessons(LessonOrder::InTurn), before);
    EXPECT_EQ(again.Progress().Lessons, before.Lessons);
    EXPECT_EQ(again.FirstToDo(), 1U);
}

}  // namespace
}  // namespace robotsim
