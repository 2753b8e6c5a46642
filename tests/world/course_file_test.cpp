#include "world/course_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/file_position.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

const std::string kWalk =
    "robotsim challenge 1\n"
    "title Walk to a wall\n"
    "title[de] Fahr bis zur Wand\n"
    "goal halts\n"
    "goal wall-ahead\n"
    "generate 5 5 2 seeds 1 to 3\n";

// Challenge files as a folder would hold them; any other name cannot be opened.
Challenge FromFolder(const std::string& name) {
    static const std::map<std::string, std::string> kFiles = {
        {"walk.challenge", kWalk},
        {"lessons/clean.challenge",
         "robotsim challenge 1\ntitle Clean\ngoal clean\ngenerate 5 5 2 seeds 1 to 3\n"},
        {"lessons/bad.challenge", "robotsim challenge 1\ntitle Bad\ngoal tidy\n"},
    };
    const auto file = kFiles.find(name);
    if (file == kFiles.end())
        throw MissingFileError("Cannot open file " + name);
    return ReadChallengeText(file->second, [](const std::string& board) -> BoardDescription {
        throw MissingFileError("Cannot open file " + board);
    });
}

Course Read(const std::string& text) {
    return ReadCourseText(text, FromFolder);
}

const std::string kHead = "robotsim course 1\ntitle First steps\n";

TEST(CourseFileTest, ReadsTheTitlesTheOrderAndEachLessonWithItsStarterAndHints) {
    const Course course = Read(
        "robotsim course 1\n"
        "# for the first weeks\n"
        "title First steps\n"
        "title[de] Erste Schritte\n"
        "lessons any-order\n"
        "lesson walk.challenge\n"
        "starter 00Reset\n"
        "starter\n"
        "starter 01Go\n"
        "hint 1 Go moves one cell.\n"
        "hint[de] Go fährt ein Feld.\n"
        "hint 1 What stops the robot?\n"
        "hint 3 Can(01,00) goes back.\n"
        "lesson lessons/clean.challenge\n");
    EXPECT_EQ(course.Title, "First steps");
    EXPECT_EQ(course.TitleIn("de_DE.UTF-8"), "Erste Schritte");
    EXPECT_EQ(course.TitleIn("fr"), "First steps");
    EXPECT_EQ(course.Order, LessonOrder::AnyOrder);
    ASSERT_EQ(course.Lessons.size(), 2U);
    const CourseLesson& walk = course.Lessons[0];
    EXPECT_EQ(walk.ChallengeName, "walk.challenge");
    EXPECT_EQ(walk.Task, FromFolder("walk.challenge"));
    EXPECT_EQ(walk.Starter, (std::vector<std::string>{"00Reset", "", "01Go"}));
    ASSERT_EQ(walk.Hints.size(), 3U);
    EXPECT_EQ(walk.Hints[0].TextIn("de-AT"), "Go fährt ein Feld.");
    EXPECT_EQ(walk.Hints[1].TextIn("de"), "What stops the robot?");
    EXPECT_EQ(walk.Hints[2].AfterFailures, 3);
    EXPECT_EQ(course.Lessons[1].ChallengeName, "lessons/clean.challenge");
    EXPECT_TRUE(course.Lessons[1].Starter.empty());
    EXPECT_EQ(course.Lesson("lessons/clean.challenge"), &course.Lessons[1]);
    EXPECT_EQ(course.Lesson("clean.challenge"), nullptr);

    // Hints open in their order, as the failed checks reach theirs.
    for (const auto& [failures, open] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 2}, {3, 3}})
        EXPECT_EQ(walk.HintsOpenAfter(failures), open) << failures;
    EXPECT_EQ(Read(kHead + "lesson walk.challenge\n").Order, LessonOrder::InTurn);
}

TEST(CourseFileTest, NamesTheLineAndColumnOfEachFault) {
    struct Case {
        std::string Text;
        int Line;
        int Column;
        std::string Reason;  // a part of it
    };
    const std::string lesson = "lesson walk.challenge\n";
    const std::vector<Case> cases = {
        {"", 1, 1, "not a course file: the first line must be 'robotsim course 1'"},
        {"robotsim challenge 1\n", 1, 1, "not a course file"},
        {"robotsim course 2\n", 1, 1, "version 2"},
        {"robotsim course 1\n" + lesson, 3, 1, "no title"},
        {kHead, 3, 1, "no lessons"},
        {kHead + "title Again\n" + lesson, 3, 1, "'title' is given twice; the first is on line 2"},
        {kHead + "title[de]\n" + lesson, 3, 1, "the title is empty"},
        {kHead + "title[] Leer\n", 3, 1, "as in 'title[de]'"},
        {kHead + "lessons sometimes\n", 3, 9, "'lessons in-turn'"},
        {kHead + "lessons\n", 3, 1, "'lessons any-order'"},
        {kHead + "lessons in-turn\nlessons in-turn\n", 4, 1, "given twice"},
        {kHead + lesson + "title Later\n", 4, 1,
         "'title' belongs to the course and comes before its first lesson, on line 3"},
        {kHead + "starter 00Go\n", 3, 1, "'starter' belongs to a lesson"},
        {kHead + "hint 1 Go.\n", 3, 1, "'hint' belongs to a lesson"},
        {kHead + " lesson walk.challenge\n", 3, 1, "starts at the beginning"},
        {kHead + "colour red\n", 3, 1, "'colour' is no setting"},
        {kHead + "lesson\n", 3, 1, "'lesson NAME'"},
        {kHead + "lesson ../walk.challenge\n", 3, 8, "is not such a name"},
        {kHead + "lesson /walk.challenge\n", 3, 8, "is not such a name"},
        {kHead + "lesson walk.txt\n", 3, 8, "is not such a name"},
        {kHead + "lesson gone.challenge\n", 3, 8,
         "the challenge file 'gone.challenge' cannot be opened"},
        {kHead + "lesson lessons/bad.challenge\n", 3, 8,
         "the challenge file 'lessons/bad.challenge' cannot be read: at its line 3, column 6, "
         "'tidy' is no goal"},
        {kHead + lesson + lesson, 4, 8,
         "the lesson 'walk.challenge' is given twice; the first is "
         "on line 3"},
        {kHead + lesson + "hint 1\n", 4, 1, "'hint FAILURES TEXT'"},
        {kHead + lesson + "hint x Go.\n", 4, 6,
         "the failed checks before a hint is a whole number from 0 to 1000, not 'x'"},
        {kHead + lesson + "hint 1001 Go.\n", 4, 6, "from 0 to 1000"},
        {kHead + lesson + "hint 3 Go.\nhint 2 Turn.\n", 5, 6,
         "the hint before this one opens after 3 failed checks"},
        {kHead + lesson + "hint[de] Fahr.\n", 4, 1, "goes below the hint it translates"},
        {kHead + lesson + "hint 1 Go.\nhint[de] A\nhint[DE] B\n", 6, 1, "given twice"},
        {kHead + lesson + "hint 1 Go.\nhint[de]\n", 5, 1, "the hint is empty"},
        {kHead + lesson + "hint 1 tab\there\n", 4, 11, "a stray character"},
        {kHead + lesson + "hint when clean-after-step\n", 4, 1, "'hint when CODE TEXT'"},
        {kHead + lesson + "hint when tidy Clean.\n", 4, 11,
         "'tidy' is no mistake's code; use one of lines-after-empty-line, jump-to-empty"},
        {kHead + lesson + "hint when wrong-turns Turn.\nhint when wrong-turns Again.\n", 5, 11,
         "a hint on 'wrong-turns' already"},
        {kHead + lesson + "hint when wrong-turns Turn.\nhint 1 Go.\n", 5, 1,
         "the hints that open by count come before those that open on a mistake"},
        {kHead + "predict\n", 3, 1, "'predict' belongs to a lesson"},
        {kHead + lesson + "predict yes\n", 4, 9, "'predict' alone on its line"},
        {kHead + lesson + "predict\npredict\n", 5, 1, "'predict' is given twice"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const CourseFileError& error) {
            EXPECT_EQ(error.FileLine(), c.Line) << c.Text << error.what();
            EXPECT_EQ(error.FileColumn(), c.Column) << c.Text << error.what();
            EXPECT_NE(error.Reason().find(c.Reason), std::string::npos) << error.what();
        }
    }
}

TEST(CourseFileTest, RefusesMoreThanItsLimits) {
    std::string lessons = kHead;
    for (std::size_t i = 0; i <= kMaxCourseLessons; ++i)
        lessons += "lesson l" + std::to_string(i) + ".challenge\n";
    const auto anyName = [](const std::string&) { return FromFolder("walk.challenge"); };
    try {
        ReadCourseText(lessons, anyName);
        ADD_FAILURE() << "a lesson past the limit was read";
    } catch (const CourseFileError& error) {
        EXPECT_EQ(error.FileLine(), 3 + static_cast<int>(kMaxCourseLessons));
        EXPECT_EQ(error.Reason(), "a course has at most 200 lessons");
    }
    std::string hints = kHead + "lesson walk.challenge\n";
    for (std::size_t i = 0; i <= kMaxLessonHints; ++i)
        hints += "hint 1 Go.\n";
    EXPECT_THROW(Read(hints), CourseFileError);
    EXPECT_THROW(Read(kHead + "lesson walk.challenge\n" + std::string(kCourseFileCapacity, '#')),
                 CourseFileError);
}

TEST(CourseFileTest, AWrittenFileReadsAndWritesBackToTheSameBytes) {
    const Course course = Read(kHead +
                               "title[de] Erste Schritte\n"
                               "lesson walk.challenge\n"
                               "starter 00Go\n"
                               "starter\n"
                               "starter  01Turn\n"
                               "hint 0 Look first.\n"
                               "hint[pt-br] Olhe primeiro.\n"
                               "hint 2 Then go.\n"
                               "hint when go-without-looking CanGo looks first.\n"
                               "hint[de] CanGo schaut zuerst.\n"
                               "hint when wrong-turns Count the turns.\n"
                               "predict\n"
                               "lesson lessons/clean.challenge\n"
                               "predict\n");
    const CourseLesson& walk = course.Lessons.front();
    EXPECT_TRUE(walk.AsksPrediction);
    EXPECT_TRUE(course.Lessons[1].AsksPrediction);  // each lesson its own "predict"
    EXPECT_FALSE(Read(kHead + "lesson walk.challenge\n").Lessons[0].AsksPrediction);
    ASSERT_EQ(walk.MistakeHints.size(), 2U);
    ASSERT_NE(walk.HintFor("go-without-looking"), nullptr);
    EXPECT_EQ(walk.HintFor("go-without-looking")->TextIn("de"), "CanGo schaut zuerst.");
    EXPECT_EQ(walk.HintFor("wrong-turns")->Text, "Count the turns.");
    EXPECT_EQ(walk.HintFor("endless-loop"), nullptr);
    EXPECT_EQ(walk.Hints.size(), 2U);  // the keyed ones do not open by count
    const std::string text = WriteCourseText(course);
    Course again = Read(text);
    EXPECT_EQ(WriteCourseText(again), text);
    EXPECT_NE(again.Hash, course.Hash);  // another text, another version
    again.Hash = course.Hash;
    EXPECT_EQ(again, course);
}

TEST(CourseFileTest, HashesTheTextWhateverItsLineEndsAndByteOrderMark) {
    const std::string text = kHead + "lesson walk.challenge\n";
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string hash = Read(text).Hash;
    EXPECT_EQ(hash.size(), 16U);
    EXPECT_EQ(Read(crlf).Hash, hash);
    EXPECT_EQ(Read("\xEF\xBB\xBF" + text).Hash, hash);
    EXPECT_NE(Read(text + "# a new line\n").Hash, hash);
    EXPECT_EQ(CourseTextHash(""), "cbf29ce484222325");  // FNV-1a's offset basis
}

// A lesson's version follows what grading checks of it, and not the words a learner reads.
TEST(CourseFileTest, ALessonsHashChangesWithWhatGradingChecksAlone) {
    const Challenge walk = FromFolder("walk.challenge");
    const std::string hash = LessonHash(walk);
    EXPECT_EQ(Read(kHead + "lesson walk.challenge\n").Lessons[0].Hash, hash);
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = kWalk;
        text.replace(text.find(from), from.size(), to);
        return LessonHash(ReadChallengeText(text, nullptr));
    };
    EXPECT_EQ(edited("title Walk to a wall\n", "title Walk up to a wall\ntask Go on.\n"), hash);
    EXPECT_EQ(edited("title[de]", "# a comment\ntitle[fr] Va au mur\ntitle[de]"), hash);
    EXPECT_NE(edited("goal halts\n", ""), hash);
    EXPECT_NE(edited("seeds 1 to 3", "seeds 1 to 4"), hash);

    // A board file's board is a part of it, not only its name.
    const auto named = [](const std::string& board) {
        return LessonHash(
            ReadChallengeText("robotsim challenge 1\ntitle Room\ngoal clean\nboard room.board\n",
                              [&](const std::string&) { return ReadBoardText(board); }));
    };
    const std::string small =
        "robotsim board 1\nsize 3 2\nrobot 0 0 north\n"
        "+---+---+---+\n|           |\n+   +   +   +\n"
        "|           |\n+---+---+---+\n";
    std::string walled = small;
    walled.replace(walled.find("+   +   +   +"), 13, "+---+   +   +");
    EXPECT_NE(named(small), named(walled));
}

// A lesson or a board that is not there cannot be opened, whether the course is named by its
// name alone, from "./" or by its whole path; it does not lead outside the folder.
TEST(CourseFileTest, AMissingLessonOrBoardCannotBeOpenedWhateverFormTheNameTakes) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "robotsim-course-forms";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "gone.course") << kHead << "lesson gone.challenge\n";
    std::ofstream(folder / "task.course") << kHead << "lesson task.challenge\n";
    std::ofstream(folder / "task.challenge")
        << "robotsim challenge 1\ntitle Task\ngoal halts\nboard gone.board\n";
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const auto reason = [](const auto& load, const std::string& file) -> std::string {
        try {
            load(file);
        } catch (const TextFileError& error) {
            return error.Reason();
        }
        return "read";
    };
    for (const std::string& form : {std::string(), std::string("./"), folder.string() + "/"}) {
        EXPECT_EQ(reason(LoadCourseFile, form + "gone.course"),
                  "the challenge file 'gone.challenge' cannot be opened")
            << form;
        EXPECT_EQ(reason(LoadChallengeFile, form + "task.challenge"),
                  "the board file 'gone.board' cannot be opened")
            << form;
        EXPECT_EQ(reason(LoadCourseFile, form + "task.course"),
                  "the challenge file 'task.challenge' cannot be read: at its line 4, column 7, "
                  "the board file 'gone.board' cannot be opened")
            << form;
    }
    fs::current_path(before);
    fs::remove_all(folder);
}

TEST(CourseFileTest, LoadsChallengesFromItsOwnFolderOnly) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "robotsim-course-test";
    const fs::path outside = fs::temp_directory_path() / "robotsim-course-outside";
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directories(folder / "lessons");
    fs::create_directories(outside);
    std::ofstream(folder / "lessons" / "walk.challenge") << kWalk;
    std::ofstream(outside / "far.challenge") << kWalk;
    fs::create_symlink("../robotsim-course-outside/far.challenge", folder / "far.challenge");
    std::ofstream(folder / "near.course") << kHead << "lesson lessons/walk.challenge\n";
    EXPECT_EQ(LoadCourseFile((folder / "near.course").string()).Lessons[0].Task.Title,
              "Walk to a wall");
    std::ofstream(folder / "far.course") << kHead << "lesson far.challenge\n";
    try {
        LoadCourseFile((folder / "far.course").string());
        ADD_FAILURE() << "a challenge outside the folder was read";
    } catch (const CourseFileError& error) {
        EXPECT_EQ(error.Reason(),
                  "the challenge file 'far.challenge' leads outside the course's folder");
    }
    EXPECT_THROW(LoadCourseFile((folder / "none.course").string()), FileError);
    fs::remove_all(folder);
    fs::remove_all(outside);
}

}  // namespace
}  // namespace robotsim
