#include "world/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace robotsim {
namespace {

const std::string kHandIn =
    "robotsim hand-in 1\n"
    "course First steps\n"
    "course-hash 0123456789abcdef\n"
    "name  Ada Lovelace\n"
    "lesson walk.challenge\n"
    "lesson-hash 00ff00ff00ff00ff\n"
    "tries 3\n"
    "failures 2\n"
    "hints 1\n"
    "passed yes\n"
    "program 00Go\n"
    "program\n"
    "program   01Can(00,02)  \n"
    "program # not a comment\n"
    "lesson lessons/clean.challenge\n"
    "tries 1\n"
    "failures 1\n";

TEST(ProgressFileTest, ReadsAHandInWithEachLessonAndItsProgramAsTyped) {
    const CourseProgress progress = ReadProgressText(kHandIn);
    EXPECT_EQ(progress.Course, "First steps");
    EXPECT_EQ(progress.CourseHash, "0123456789abcdef");
    EXPECT_EQ(progress.Learner, "Ada Lovelace");
    ASSERT_EQ(progress.Lessons.size(), 2U);
    EXPECT_EQ(progress.Lessons[0],
              (LessonProgress{"walk.challenge",
                              3,
                              2,
                              1,
                              true,
                              {"00Go", "", "  01Can(00,02)  ", "# not a comment"},
                              "00ff00ff00ff00ff"}));
    // A lesson without its version, as files were written before they carried it.
    EXPECT_EQ(progress.Lessons[1],
              (LessonProgress{"lessons/clean.challenge", 1, 1, 0, false, {}, ""}));
    EXPECT_EQ(progress.Lessons[1].State(), LessonState::Tried);
    EXPECT_EQ(progress.Find("walk.challenge")->State(), LessonState::Passed);
}

TEST(ProgressFileTest, WritesWhatReadsBackToTheSameProgress) {
    CourseProgress handIn = ReadProgressText(kHandIn);
    const std::string text = WriteProgressText(handIn);
    // Compares whole values, so blanks inside program lines and the learner's name must survive
    // the trip too.
    EXPECT_EQ(ReadProgressText(text), handIn);
    EXPECT_EQ(text.substr(0, text.find('\n')), kHandInFileHeader);
    // Without a learner, the same progress is a progress file.
    handIn.Learner.reset();
    const std::string progress = WriteProgressText(handIn);
    EXPECT_EQ(progress.substr(0, progress.find('\n')), kProgressFileHeader);
    EXPECT_EQ(ReadProgressText(progress), handIn);
    // Line ends of another system and a byte-order mark change nothing.
    std::string crlf = "\xEF\xBB\xBF";
    // Built from the hand-in's text, not from the progress file's, so the name line is in it.
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The learner was reset above, but the converted text still names one; without this the
    // comparison would fail.
    handIn.Learner = "Ada Lovelace";
    EXPECT_EQ(ReadProgressText(crlf), handIn);
}

TEST(ProgressFileTest, NamesTheLineAndColumnOfEachFault) {
    struct Case {
        std::string Text;
        int Line;
        int Column;
        std::string Reason;  // a part of it
    };
    const std::string head =
        "robotsim progress 1\ncourse First steps\ncourse-hash 0123456789abcdef\n";
    const std::string lesson = "lesson walk.challenge\n";
    const std::vector<Case> cases = {
        {"", 1, 1, "not a progress file or a hand-in"},
        {"robotsim course 1\n", 1, 1, "'robotsim progress 1' or 'robotsim hand-in 1'"},
        {"robotsim hand-in 3\n", 1, 1, "version 3, and this program reads versions 1 and 2"},
        {"robotsim progress 1\ncourse-hash 0123456789abcdef\n", 3, 1, "names no course"},
        {"robotsim progress 1\ncourse First steps\n", 3, 1, "no 'course-hash'"},
        {"robotsim hand-in 1\ncourse A\ncourse-hash 0123456789abcdef\n", 4, 1, "no learner's name"},
        {head + "name Ada\n", 4, 1, "only a hand-in gives one"},
        {"robotsim hand-in 1\nname \n", 2, 1, "the name is empty"},
        {"robotsim hand-in 1\nname " + std::string(101, 'a') + "\n", 2, 6,
         "at most 100 characters"},
        {head + "course-hash 0123\n", 4, 1, "given twice"},
        {"robotsim progress 1\ncourse-hash 0123456789ABCDEF\n", 2, 13, "sixteen digits"},
        {"robotsim progress 1\ncourse \n", 2, 1, "the course's title is empty"},
        {head + "tries 1\n", 4, 1, "'tries' belongs to a lesson"},
        {head + "program 00Go\n", 4, 1, "'program' belongs to a lesson"},
        {head + lesson + "course Another\n", 5, 1, "comes before the first lesson, on line 4"},
        {head + "lesson\n", 4, 1, "'lesson NAME'"},
        {head + "lesson ../walk.challenge\n", 4, 8, "is not such a name"},
        {head + lesson + lesson, 5, 8, "given twice; the first is on line 4"},
        {head + lesson + "tries x\n", 5, 7, "the tries is a whole number from 0 to 1000000"},
        {head + lesson + "tries 1 2\n", 5, 1, "'tries N'"},
        {head + lesson + "tries 1000001\n", 5, 7, "from 0 to 1000000, not '1000001'"},
        {head + lesson + "tries 2\nfailures 2147483647\n", 6, 10, "from 0 to 1000000"},
        {head + lesson + "hints 21\n", 5, 7, "from 0 to 20"},
        {head + lesson + "tries 1\ntries 2\n", 6, 1, "'tries' is given twice"},
        {head + lesson + "passed maybe\n", 5, 1, "'passed yes' or 'passed no'"},
        {head + lesson + "tries 1\nfailures 2\n", 4, 1, "more failed tries than tries"},
        {head + lesson + "tries 2\nfailures 2\npassed yes\n", 7, 1, "none of its tries passed"},
        {head + lesson + "passed yes\n", 5, 1, "none of its tries passed"},
        {head + lesson + "predictions-right x\n", 5, 19, "the right predictions is a whole"},
        {head + lesson + "predictions-wrong 1000001\n", 5, 19, "from 0 to 1000000, not"},
        {head + lesson + "last-prediction 3 4\n", 5, 1, "'last-prediction COLUMN ROW FACING'"},
        {head + lesson + "last-prediction 30 4 east\n", 5, 17, "from 0 to 29"},
        {head + lesson + "last-prediction 3 4 up\n", 5, 21, "north, east, south or west"},
        {head + lesson + "last-run sleeping 1 1 east\n", 5, 10, "halted, crashed, failed"},
        {head + lesson + "predictions-right 1\nlast-prediction 3 4 east\n", 6, 1,
         "'last-prediction' and 'last-run' together or neither"},
        {head + lesson + "predictions-wrong 1\nlast-run halted 3 4 east\n", 6, 1, "together"},
        {head + lesson +
             "predictions-wrong 1\nlast-prediction 3 4 east\nlast-run halted 3 4 east\n",
         6, 1, "a last prediction that its counts leave out"},
        {head + lesson + "mistake-hints\n", 5, 1, "'mistake-hints CODE …'"},
        {head + lesson + "mistake-hints tidy\n", 5, 15, "'tidy' is no mistake's code"},
        {head + lesson + "mistake-hints endless-loop endless-loop\n", 5, 28, "given twice"},
        {head + "colour red\n", 4, 1, "'colour' is no setting"},
        {head + " lesson walk.challenge\n", 4, 1, "starts at the beginning"},
        {head + "course\x01\n", 4, 7, "a stray character"},
    };
    for (const Case& c : cases) {
        try {
            ReadProgressText(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const ProgressFileError& error) {
            EXPECT_EQ(error.FileLine(), c.Line) << c.Text << error.what();
            EXPECT_EQ(error.FileColumn(), c.Column) << c.Text << error.what();
            EXPECT_NE(error.Reason().find(c.Reason), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ReadProgressText(kHandIn + std::string(kProgressFileCapacity, '#')),
                 ProgressFileError);
}

// Predictions and open keyed hints make the file version 2; without them it stays version 1,
// which builds from before them read.
TEST(ProgressFileTest, PredictionsAndKeyedHintsReadBackFromVersion2) {
    const std::string text =
        "robotsim hand-in 2\n"
        "course First steps\n"
        "course-hash 0123456789abcdef\n"
        "name Ada\n"
        "lesson walk.challenge\n"
        "tries 1\n"
        "failures 1\n"
        "predictions-right 2\n"
        "predictions-wrong 1\n"
        "last-prediction 3 4 east\n"
        "last-run crashed 5 0 north\n"
        "mistake-hints go-without-looking clean-after-step\n"
        "lesson corridor.challenge\n";
    const CourseProgress progress = ReadProgressText(text);
    const LessonProgress& walk = progress.Lessons[0];
    EXPECT_EQ(walk.PredictionsRight, 2);
    EXPECT_EQ(walk.PredictionsWrong, 1);
    ASSERT_TRUE(walk.LastPrediction);
    EXPECT_EQ(*walk.LastPrediction,
              (JudgedPrediction{Prediction{Cell{3, 4}, Heading::East()},
                                RunOutcome{RunStop::Crashed, Cell{5, 0}, Heading::North()}}));
    EXPECT_EQ(walk.MistakesFound,
              (std::vector<std::string>{"go-without-looking", "clean-after-step"}));
    const std::string written = WriteProgressText(progress);
    EXPECT_EQ(written.substr(0, written.find('\n')), kHandInFileHeader2);
    EXPECT_EQ(ReadProgressText(written), progress);
    // Version 1 with the keys reads too; without them a file is written as version 1.
    EXPECT_EQ(ReadProgressText("robotsim hand-in 1" + text.substr(18)), progress);
    CourseProgress plain = progress;
    plain.Lessons[0] = LessonProgress{"walk.challenge", 1, 1, 0, false, {}, ""};
    const std::string first = WriteProgressText(plain);
    EXPECT_EQ(first.substr(0, first.find('\n')), kHandInFileHeader);
    EXPECT_EQ(first.find("predictions"), std::string::npos);
}

TEST(ProgressFileTest, KeepsALearnersNameAsTypedWithoutBlanksAtItsEnds) {
    // Only the ends are trimmed; the blank between the two words stays.
    EXPECT_EQ(LearnerName("  Zoë Ünal\t"), "Zoë Ünal");
    EXPECT_EQ(LearnerName(std::string(50, 'a') + "é"), std::string(50, 'a') + "é");
    // A hundred characters of two bytes each are a hundred characters.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "é";
    // The limit counts characters, not bytes: this name takes 200 bytes and is still accepted
    // whole.
    EXPECT_EQ(LearnerName(hundred), hundred);
    // In turn: nothing left after trimming, a line break that would split the file's name line, a
    // control character, and 101 characters. Each entry is a std::string because the braced list
    // needs one common element type.
    for (const std::string& bad :
         {std::string("   "), std::string("Ada\nLovelace"), std::string("Ada\x7F"), hundred + "a"})
        EXPECT_THROW(LearnerName(bad), RobotSimError) << bad;
}

TEST(ProgressFileTest, SavesAndLoadsAFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "robotsim-progress-test.progress";
    CourseProgress progress = ReadProgressText(kHandIn);
    // Without the learner the file is written as progress, not as a hand-in.
    progress.Learner.reset();
    SaveProgressFile(file.string(), progress);
    EXPECT_EQ(LoadProgressFile(file.string()), progress);
    // Removing the file cleans up and also sets up the next check: a missing file gives FileError,
    // not the ProgressFileError of a malformed one.
    std::filesystem::remove(file);
    EXPECT_THROW(LoadProgressFile(file.string()), FileError);
}

}  // namespace
}  // namespace robotsim
