// The shipped course: its lessons, their texts in every shipped language, and what a learner
// meets in each, from the starter program to the sample solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/batch_stop.h"
#include "batch/class_grading.h"
#include "program/program_text.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "world/challenge_file.h"
#include "world/course_file.h"

namespace robotsim {
namespace {

const std::string kFolder = ROBOTSIM_CHALLENGES;
const std::vector<std::string> kLanguages = {"ar", "de", "es", "fr", "nl", "pl", "pt", "uk"};

bool Passes(const Challenge& challenge, const std::vector<std::string>& lines) {
    ProgramStore program;
    LoadProgram(program, LineList(lines));
    BatchStop stop;
    const ClassGrading grading =
        GradePrograms(challenge, ChallengeRuns(challenge), {program}, {"program"}, 2, stop,
                      [](const GradedBoard&) { return true; });
    return grading.Builders.front().Grade(grading.Cancelled()).Passed;
}

std::vector<std::string> Example(const std::string& lesson, const char* kind) {
    const std::string name = lesson.substr(0, lesson.size() - std::string(".challenge").size());
    return LineList::FromText(ReadProgramText(kFolder + "/examples/" + name + "." + kind + ".txt"))
        .Lines();
}

TEST(ShippedCourseTest, TakesInEveryShippedChallengeInAllItsLanguages) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    EXPECT_EQ(WriteCourseText(course), ReadProgramText(kFolder + "/first-steps.course"));
    ASSERT_EQ(course.Lessons.size(), 12U);
    EXPECT_EQ(course.Order, LessonOrder::InTurn);
    for (const std::string& language : kLanguages)
        EXPECT_TRUE(course.Titles.count(language)) << language;
    std::vector<std::string> names;
    for (const CourseLesson& lesson : course.Lessons) {
        SCOPED_TRACE(lesson.ChallengeName);
        names.push_back(lesson.ChallengeName);
        EXPECT_GE(lesson.Hints.size(), 2U);
        EXPECT_LE(lesson.Hints.size(), 3U);
        for (const CourseHint& hint : lesson.Hints)
            EXPECT_EQ(hint.Languages.size(), kLanguages.size()) << hint.Text;
        EXPECT_FALSE(lesson.Task.Task.empty());
        for (const std::string& language : kLanguages) {
            ASSERT_TRUE(lesson.Task.Languages.count(language)) << language;
            const ChallengeWords& words = lesson.Task.Languages.at(language);
            EXPECT_FALSE(words.Title.empty()) << language;
            EXPECT_FALSE(words.Task.empty()) << language;
        }
    }
    // A lesson asks for predictions, and lessons have hints keyed to a mistake, translated.
    EXPECT_TRUE(course.Lesson("turn-around.challenge")->AsksPrediction);
    std::size_t keyed = 0;
    for (const CourseLesson& lesson : course.Lessons) {
        for (const MistakeHint& hint : lesson.MistakeHints) {
            ++keyed;
            EXPECT_EQ(hint.Hint.Languages.size(), kLanguages.size()) << hint.Mistake;
        }
    }
    EXPECT_GE(keyed, 3U);
    for (const char* shipped : {"1-walk-to-a-wall.challenge", "2-clean-a-corridor.challenge",
                                "3-clean-an-open-room.challenge", "4-clean-any-room.challenge",
                                "5-back-to-start.challenge"})
        EXPECT_NE(std::find(names.begin(), names.end(), shipped), names.end()) << shipped;
}

// Each lesson is something to learn: its starter program does not pass yet, its sample
// solution does.
TEST(ShippedCourseTest, EachLessonStartsUnsolvedAndItsSolutionPasses) {
    const Course course = LoadCourseFile(kFolder + "/first-steps.course");
    for (const CourseLesson& lesson : course.Lessons) {
        SCOPED_TRACE(lesson.ChallengeName);
        EXPECT_FALSE(Passes(lesson.Task, lesson.Starter));
        EXPECT_TRUE(Passes(lesson.Task, Example(lesson.ChallengeName, "solution")));
    }
}

}  // namespace
}  // namespace robotsim
