#include "batch/course_grading.h"
#include "batch/hand_in_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "batch/class_grading.h"
#include "program/program_store.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"
#include "world/challenge_file.h"
#include "world/course_file.h"
#include "world/progress_file.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kChallenges = {
    {"walk.challenge",
     "robotsim challenge 1\ntitle Walk to a wall\ngoal halts\ngoal wall-ahead\ngoal no-crash\n"
     "step-limit 1000\ngenerate 9 7 12 seeds 1 to 20\n"},
    {"clean.challenge",
     "robotsim challenge 1\ntitle Clean any room\ngoal clean\nstep-limit 20000\n"
     "generate 6 5 6 seeds 1 to 12\n"},
};
const std::string kCourseText =
    "robotsim course 1\ntitle First steps\nlesson walk.challenge\nlesson clean.challenge\n";

// The outer callback turns a lesson's name into its challenge, and at() throws for a name that is
// not in the table. Both challenges generate their boards, so the inner callback, which would load
// a board file, just throws if it is ever asked.
Course FirstSteps(const std::string& text = kCourseText) {
    return ReadCourseText(text, [](const std::string& name) {
        return ReadChallengeText(kChallenges.at(name), [](const std::string&) -> BoardDescription {
            throw FileError("no boards here");
        });
    });
}

// Steps ahead and comes back to slot 00 while the way is free; at a wall it takes -1, which ends
// the run. That is halting with a wall ahead and no crash.
const std::vector<std::string> kWalks{"00CanGo(00,-1)"};
// Both targets of the test are 00, so Go runs again whatever is ahead, until it hits a wall.
const std::vector<std::string> kCrashes{"00Go", "01Can(00,00)"};
// Cleans and moves on until it meets a wall or a cell it has been to, then flips a coin in slot 04
// to turn left or right, and flips again if that way is blocked. No target is -1 and the last slot
// jumps back, so the program never ends by itself.
const std::vector<std::string> kRandomClean{"00Clean",       "01Can(02,04)", "02Go",
                                            "03Been(04,00)", "04Rnd(05,07)", "05Left",
                                            "06Can(02,04)",  "07Right",      "08Can(02,04)"};

LessonProgress Lesson(const char* name, int tries, int failures, bool passed,
                      std::vector<std::string> program) {
    return LessonProgress{name, tries, failures, 0, passed, std::move(program), ""};
}

class CourseGradingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of each test's own: ctest runs them side by side.
        folder = fs::path(::testing::TempDir()) /
                 ("robotsim-hand-ins-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since the whole folder is read and
        // a stray hand-in would change the counts and indexes.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // An empty hash stands for the hash of the fixture's course, so a test passes one only to make
    // a hand-in that does not match.
    void HandInFile(const std::string& file, const std::string& learner,
                    std::vector<LessonProgress> lessons, const std::string& title = "First steps",
                    const std::string& hash = "") {
        CourseProgress progress{title, hash.empty() ? course.Hash : hash, learner,
                                std::move(lessons)};
        SaveProgressFile((folder / file).string(), progress);
    }

    Course course = FirstSteps();
    fs::path folder;
};

TEST_F(CourseGradingTest, GradesEachLessonAsTheClassOfItsProgramsAloneWouldBeGraded) {
    HandInFile("ada.hand-in", "Ada",
               {Lesson("walk.challenge", 2, 1, true, kWalks),
                Lesson("clean.challenge", 1, 0, true, kRandomClean)});
    // Bob's file says he passed the walk; his program crashes.
    HandInFile("bob.hand-in", "Bob",
               {Lesson("walk.challenge", 1, 0, true, kCrashes),
                Lesson("clean.challenge", 0, 0, false, {})});
    HandInFile("cy.hand-in", "Cy", {Lesson("clean.challenge", 3, 3, false, kWalks)});
    std::ofstream(folder / "notes.txt") << "not a hand-in, and not read\n";

    const std::vector<HandIn> handIns = ReadHandIns(course, {folder.string()});
    // The folder holds four files; notes.txt gets no entry at all, not even an unreadable one.
    ASSERT_EQ(handIns.size(), 3U);
    BatchStop stop;
    const CourseGrading grading = GradeHandIns(course, handIns, 2, stop);
    ASSERT_EQ(grading.Learners.size(), 3U);
    EXPECT_FALSE(grading.Cancelled);

    // Each lesson's grades are what grading its programs as a class of their own gives.
    const std::vector<std::vector<std::pair<std::size_t, std::vector<std::string>>>> classes = {
        {{0, kWalks}, {1, kCrashes}}, {{0, kRandomClean}, {2, kWalks}}};
    for (std::size_t l = 0; l < classes.size(); ++l) {
        std::vector<ProgramStore> stores;
        std::vector<std::string> names;
        for (const auto& [learner, lines] : classes[l]) {
            stores.emplace_back();
            LoadProgram(stores.back(), LineList(lines));
            names.push_back(grading.Learners[learner].Learner);
        }
        const Challenge& task = course.Lessons[l].Task;
        BatchStop alone;
        const ClassGrading graded = GradePrograms(task, ChallengeRuns(task), stores, names, 1,
                                                  alone, [](const GradedBoard&) { return true; });
        for (std::size_t k = 0; k < classes[l].size(); ++k) {
            // Builders follow the order of stores, so row k here belongs to the learner named in
            // classes[l][k].
            const ProgramGrade expected = graded.Builders[k].Grade();
            const std::optional<ProgramGrade>& got =
                grading.Learners[classes[l][k].first].Lessons[l].Grade;
            // Has to stop the test here, because the lines below read through the optional.
            ASSERT_TRUE(got.has_value()) << l << " " << k;
            EXPECT_EQ(got->Program, expected.Program);
            EXPECT_EQ(got->Passed, expected.Passed);
            EXPECT_EQ(got->BoardsPassed, expected.BoardsPassed);
            EXPECT_EQ(got->MedianSteps, expected.MedianSteps);
            EXPECT_EQ(got->FirstFailing, expected.FirstFailing);
            EXPECT_EQ(got->Failure.Why, expected.Failure.Why);
        }
    }

    const LearnerGrades& ada = grading.Learners[0];
    EXPECT_EQ(ada.Learner, "Ada");
    EXPECT_EQ(ada.LessonsPassed(), 2);
    EXPECT_EQ(ada.Lessons[0].Said.Tries, 2);
    const LearnerGrades& bob = grading.Learners[1];
    EXPECT_FALSE(bob.Lessons[0].Grade->Passed);
    EXPECT_TRUE(bob.Lessons[0].SaidOtherwise());
    EXPECT_FALSE(bob.Lessons[1].Grade.has_value());  // nothing handed in for it
    const LearnerGrades& cy = grading.Learners[2];
    EXPECT_FALSE(cy.Lessons[0].Grade.has_value());
    // Lessons follow the course, not the file: Cy's file holds only the second lesson, yet the
    // first has an entry with zero tries and his program is found at index 1.
    EXPECT_EQ(cy.Lessons[0].Said.Tries, 0);
    EXPECT_FALSE(cy.Lessons[1].Grade->Passed);
    // He failed and his file says so, unlike Bob, whose file claims a pass.
    EXPECT_FALSE(cy.Lessons[1].SaidOtherwise());
}

TEST_F(CourseGradingTest, KeepsEveryHandInItDoesNotGradeWithTheReason) {
    HandInFile("a-other-course.hand-in", "Ann", {Lesson("walk.challenge", 1, 0, true, kWalks)},
               "Another course");
    HandInFile("b-old-version.hand-in", "Ben", {Lesson("walk.challenge", 1, 0, true, kWalks)},
               "First steps", "0123456789abcdef");
    std::ofstream(folder / "c-broken.hand-in") << "robotsim hand-in 1\ncourse First steps\ntries\n";
    SaveProgressFile((folder / "d.hand-in").string(),
                     CourseProgress{"First steps", course.Hash, std::nullopt, {}});
    HandInFile("e-good.hand-in", "Eve", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    const fs::path missing = folder / "gone.hand-in";

    const std::vector<HandIn> handIns = ReadHandIns(course, {folder.string(), missing.string()});
    ASSERT_EQ(handIns.size(), 6U);
    const std::vector<std::pair<HandInStatus, std::string>> expected = {
        {HandInStatus::OtherCourse, "a hand-in for the course 'Another course', not for this one"},
        {HandInStatus::Graded, ""},  // an earlier version, graded by its lessons' names
        {HandInStatus::Unreadable, "Line 3, column 1: 'tries' belongs to a lesson"},
        {HandInStatus::NotAHandIn, "a progress file, not a hand-in"},
        {HandInStatus::Graded, ""},
        {HandInStatus::Unreadable, "Cannot open file " + missing.string()},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(handIns[i].Status, expected[i].first) << handIns[i].File;
        EXPECT_EQ(handIns[i].Problem.substr(0, expected[i].second.size()), expected[i].second)
            << handIns[i].Problem;
    }
    EXPECT_EQ(handIns[3].Learner(), "d.hand-in");

    BatchStop stop;
    const CourseGrading grading = GradeHandIns(course, handIns, 1, stop);
    ASSERT_EQ(grading.Learners.size(), 6U);
    for (std::size_t i = 0; i < grading.Learners.size(); ++i) {
        EXPECT_EQ(grading.Learners[i].Status, handIns[i].Status);
        EXPECT_EQ(grading.Learners[i].Lessons.size(), i == 1 || i == 4 ? 2U : 0U) << i;
    }
    EXPECT_TRUE(grading.Learners[4].Lessons[0].Grade->Passed);
    EXPECT_TRUE(grading.Learners[4].Notes.empty());
}

TEST_F(CourseGradingTest, GradesAHandInLessonByLessonLosingOnlyWhatDoesNotFit) {
    // Ada's older hand-in passes the walk; her newer one, written later under a name that sorts
    // first, crashes.
    HandInFile("z-ada-monday.hand-in", "Ada", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    HandInFile("a-ada-friday.hand-in", "Ada", {Lesson("walk.challenge", 2, 1, true, kCrashes)});
    const auto monday = fs::last_write_time(folder / "z-ada-monday.hand-in");
    fs::last_write_time(folder / "a-ada-friday.hand-in", monday + std::chrono::hours(96));
    // Bob's hand-in is of an earlier version of the course, says he passed the walk without a
    // try that passed, and has a lesson that the course no longer has.
    std::ofstream(folder / "bob.hand-in")
        << "robotsim hand-in 1\ncourse First steps\ncourse-hash 0123456789abcdef\nname Bob\n"
           "lesson walk.challenge\ntries 2\nfailures 2\npassed yes\nprogram 00CanGo(00,-1)\n"
           "lesson gone.challenge\ntries 1\nfailures 0\npassed yes\nprogram 00Go\n"
           "lesson clean.challenge\ntries 3\nfailures 4\nprogram 00Clean\n";
    // Two hand-ins of Cy written at the same moment: the name that sorts last is taken.
    HandInFile("cy-1.hand-in", "Cy", {Lesson("walk.challenge", 1, 1, false, kCrashes)});
    HandInFile("cy-2.hand-in", "Cy", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    fs::last_write_time(folder / "cy-1.hand-in", monday);
    fs::last_write_time(folder / "cy-2.hand-in", monday);

    const std::vector<HandIn> handIns = ReadHandIns(course, {folder.string()});
    ASSERT_EQ(handIns.size(), 3U);
    BatchStop stop;
    const CourseGrading grading = GradeHandIns(course, handIns, 1, stop);
    ASSERT_EQ(grading.Learners.size(), 3U);

    const LearnerGrades& ada = grading.Learners[0];
    EXPECT_EQ(fs::path(ada.File).filename(), "a-ada-friday.hand-in");
    EXPECT_FALSE(ada.Lessons[0].Grade->Passed);
    ASSERT_EQ(ada.Notes.size(), 1U);
    EXPECT_NE(ada.Notes[0].find("an older hand-in of this learner, '"), std::string::npos);
    EXPECT_NE(ada.Notes[0].find("z-ada-monday.hand-in', is not graded"), std::string::npos);

    const LearnerGrades& bob = grading.Learners[1];
    ASSERT_EQ(bob.Status, HandInStatus::Graded) << bob.Problem;
    EXPECT_EQ(bob.Notes, (std::vector<std::string>{
                             "handed in for an earlier version of the course: graded on "
                             "today's lessons, which may have changed since",
                             "not graded, as the course has no such lesson: 'gone.challenge'"}));
    // Both lessons' programs are graded; neither lesson's own word is taken.
    EXPECT_TRUE(bob.Lessons[0].Grade->Passed);
    EXPECT_EQ(bob.Lessons[0].Misfit,
              "the lesson 'walk.challenge' is passed, yet none of its tries passed, so what it "
              "says of the lesson is not taken");
    EXPECT_FALSE(bob.Lessons[1].SaidOtherwise());
    ASSERT_TRUE(bob.Lessons[1].Grade.has_value());
    EXPECT_EQ(bob.Lessons[1].Misfit,
              "the lesson 'clean.challenge' has more failed tries than tries, so what it says "
              "of the lesson is not taken");
    EXPECT_EQ(bob.LessonsPassed(), 1);

    const LearnerGrades& cy = grading.Learners[2];
    EXPECT_EQ(fs::path(cy.File).filename(), "cy-2.hand-in");
    EXPECT_TRUE(cy.Lessons[0].Grade->Passed);
    EXPECT_EQ(cy.Notes.size(), 1U);
}

// A hand-in of an earlier version names the lessons of its work that changed since, by the
// versions its records carry; one whose records carry none keeps the note that any may have.
TEST_F(CourseGradingTest, AnEarlierVersionNamesExactlyTheLessonsChangedSince) {
    const std::string walk = course.Lessons[0].Hash;
    const std::string clean = course.Lessons[1].Hash;
    const std::string before = "0123456789abcdef";
    struct Case {
        std::string WalkHash, CleanHash;
        int CleanTries;
        std::vector<std::string> Notes;
    };
    const std::vector<Case> cases = {
        {walk,
         before,
         1,
         {"handed in for an earlier version; lesson 'clean.challenge' has changed since"}},
        {before,
         before,
         1,
         {"handed in for an earlier version; lessons 'walk.challenge', 'clean.challenge' have "
          "changed since"}},
        // A hint's typo mended: the course's text changed, neither lesson did.
        {walk, clean, 1, {}},
        // A lesson never tried holds nothing that its change could touch.
        {walk, before, 0, {}},
    };
    for (const Case& c : cases) {
        CourseProgress progress{
            "First steps",
            before,
            "Ada",
            {{"walk.challenge", 1, 0, 0, true, kWalks, c.WalkHash},
             {"clean.challenge", c.CleanTries, c.CleanTries, 0, false,
              c.CleanTries > 0 ? kWalks : std::vector<std::string>{}, c.CleanHash}}};
        const HandIn handIn = HandInOfText(course, "ada.hand-in", WriteProgressText(progress));
        ASSERT_EQ(handIn.Status, HandInStatus::Graded) << handIn.Problem;
        EXPECT_EQ(handIn.Notes, c.Notes) << c.WalkHash << " " << c.CleanHash;
    }
}

// A class taken a group at a time is the class read at once: the same hand-ins in the same
// order, with the same notes, an older hand-in left out whichever group it falls in.
TEST_F(CourseGradingTest, AStreamOfHandInsGivesTheClassAGroupAtATime) {
    HandInFile("a.hand-in", "Ada", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    HandInFile("b.hand-in", "Bob", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    std::ofstream(folder / "c.hand-in") << "not a hand-in\n";
    HandInFile("d.hand-in", "Ada", {Lesson("walk.challenge", 1, 1, false, kCrashes)});
    const std::vector<HandIn> atOnce = ReadHandIns(course, {folder.string()});
    ASSERT_EQ(atOnce.size(), 3U);
    for (const std::size_t most : {1U, 2U}) {
        HandInStream stream(course, {folder.string()});
        std::vector<HandIn> streamed;
        for (std::vector<HandIn> group = stream.Next(most); !group.empty();
             group = stream.Next(most)) {
            EXPECT_LE(group.size(), most);
            streamed.insert(streamed.end(), group.begin(), group.end());
        }
        ASSERT_EQ(streamed.size(), atOnce.size()) << most;
        for (std::size_t h = 0; h < atOnce.size(); ++h) {
            EXPECT_EQ(streamed[h].File, atOnce[h].File);
            EXPECT_EQ(streamed[h].Notes, atOnce[h].Notes);
        }
    }
    EXPECT_EQ(fs::path(atOnce[2].File).filename(), "d.hand-in");  // written last, so Ada's
    EXPECT_EQ(atOnce[2].Notes.size(), 1U);
}

TEST(HandInTest, TheSameTextIsGradedTheSameFromAFileOrFromThePage) {
    const Course course = FirstSteps();
    const std::string text =
        "robotsim hand-in 1\ncourse First steps\ncourse-hash 0123456789abcdef\nname Ann\n"
        "lesson walk.challenge\ntries 0\npassed yes\nprogram 00Go\n";
    const HandIn handIn = HandInOfText(course, "ann.hand-in", text);
    EXPECT_EQ(handIn.Status, HandInStatus::Graded) << handIn.Problem;
    EXPECT_EQ(handIn.Notes.size(), 1U);
    EXPECT_EQ(handIn.Misfits.size(), 1U);
    // Read as a progress file to import, the counts that do not fit still refuse the file.
    EXPECT_THROW(ReadProgressText(text), ProgressFileError);
    // With no times, the page's two hand-ins of one learner are told apart by their names.
    const std::vector<HandIn> each = OneHandInEach(
        {HandInOfText(course, "b.hand-in", text), HandInOfText(course, "a.hand-in", text)});
    ASSERT_EQ(each.size(), 1U);
    EXPECT_EQ(each[0].File, "b.hand-in");
}

TEST_F(CourseGradingTest, AStopEndsTheGradingAndSaysSo) {
    HandInFile("ada.hand-in", "Ada", {Lesson("walk.challenge", 1, 0, true, kWalks)});
    BatchStop stop;
    int lessons = 0;
    CourseGradingHooks hooks;
    hooks.BeginLesson = [&](std::size_t, const LessonClass& lessonClass) {
        ++lessons;
        EXPECT_EQ(lessonClass.LearnerOfRow, std::vector<std::size_t>{0});
    };
    // Asks for the stop at the first graded board and still returns true, so the request alone is
    // what ends the grading.
    hooks.OnBoard = [&](std::size_t, const GradedBoard&) {
        stop.Request(StopReason::Interrupted);
        return true;
    };
    const CourseGrading grading =
        GradeHandIns(course, ReadHandIns(course, {folder.string()}), 1, stop, hooks);
    EXPECT_TRUE(grading.Cancelled);
    EXPECT_EQ(lessons, 1);
}

}  // namespace
}  // namespace robotsim
