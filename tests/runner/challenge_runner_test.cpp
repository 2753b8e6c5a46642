#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/board_shrink.h"
#include "batch/challenge_grading.h"
#include "program/program_text.h"
#include "runner/challenge_batch.h"
#include "runner/runner_fixture.h"
#include "runner/runner_main.h"
#include "runner/runner_options.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

const std::string kChallenges = ROBOTSIM_CHALLENGES;

// One row of CSV without quoted fields, as the grade tables here have none.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(field);
        if (line.ends_with(','))
            row.emplace_back();  // getline gives no last field when it is empty
        rows.push_back(row);
    }
    return rows;
}

class ChallengeRunnerTest : public testing::RunnerFixture {
  protected:
    static std::string Shipped(const std::string& name) { return kChallenges + "/" + name; }
};

TEST_F(ChallengeRunnerTest, OneProgramGetsItsBoardsAndItsGradeAndTheExitCodeSaysWhich) {
    const std::string challenge = Shipped("2-clean-a-corridor.challenge");
    EXPECT_EQ(Run({"--challenge", challenge, Shipped("examples/2-clean-a-corridor.solution.txt")}),
              kExitDone);
    EXPECT_NE(out.str().find("seed  outcome"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" yes "), std::string::npos) << out.str();
    EXPECT_EQ(Run({"--challenge", challenge, Shipped("examples/2-clean-a-corridor.wrong.txt")}),
              kExitChallengeFailed);
    EXPECT_NE(out.str().find("boards/corridor-short.board  halted with 1 reachable cell left"),
              std::string::npos)
        << out.str();
    // Failing a challenge is a result, not an error, so nothing goes to the error stream.
    EXPECT_EQ(err.str(), "");
}

TEST_F(ChallengeRunnerTest, AClassTableEqualsTheProgramsGradedOneByOne) {
    const std::string challenge = Shipped("4-clean-any-room.challenge");
    const std::vector<std::string> programs = {Shipped("examples/4-clean-any-room.solution.txt"),
                                               Shipped("examples/4-clean-any-room.wrong.txt"),
                                               Write("broken.txt", "5Go\n"),
                                               Shipped("examples/1-walk-to-a-wall.solution.txt")};
    std::vector<std::string> args = {"--challenge", challenge, "--format", "csv"};
    args.insert(args.end(), programs.begin(), programs.end());
    EXPECT_EQ(Run(args), kExitChallengeFailed);
    EXPECT_NE(err.str().find("broken.txt"), std::string::npos);
    const auto table = CsvRows(out.str());
    ASSERT_EQ(table.size(), 5U) << out.str();
    // A grade's columns, with the checker's findings after the program's name.
    EXPECT_EQ(table[0], (std::vector<std::string>{"program", "findings", "passed", "boards_passed",
                                                  "boards", "median_steps", "mean_steps",
                                                  "first_failing", "reason", "why", "mistake"}));
    EXPECT_EQ(table[3][0], programs[2]);
    EXPECT_EQ(table[3][1], "1");  // the slot number that loading refuses
    EXPECT_EQ(table[3][2], "no");
    EXPECT_EQ(table[3][8], "load error");
    for (const std::size_t p : {0U, 1U, 3U}) {
        Run({"--challenge", challenge, "--format", "csv", "--summary",
             (folder / "one.csv").string(), programs[p]});
        std::ifstream in(folder / "one.csv");
        const std::string one{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> row = table[p + 1];
        EXPECT_EQ(row[1], "0") << programs[p];
        row.erase(row.begin() + 1);
        EXPECT_EQ(CsvRows(one)[1], row) << programs[p];
    }
    EXPECT_EQ(table[1][2], "yes");
    EXPECT_EQ(table[1][3], "200");
    EXPECT_EQ(table[2][8], "not clean");
    EXPECT_EQ(table[1][10], "");                 // passed: no mistake
    EXPECT_EQ(table[4][10], "stops-too-early");  // a walk to the wall, where a room is asked
}

TEST_F(ChallengeRunnerTest, JsonHasTheGradeWithTheBoardsOrTheClassAlone) {
    const std::string challenge = Shipped("1-walk-to-a-wall.challenge");
    const std::string wrong = Shipped("examples/1-walk-to-a-wall.wrong.txt");
    EXPECT_EQ(Run({"--challenge", challenge, "--format", "json", wrong}), kExitChallengeFailed);
    const auto one = nlohmann::json::parse(out.str());
    EXPECT_EQ(one["boards"].size(), 100U);
    EXPECT_EQ(one["grade"]["passed"], false);
    EXPECT_EQ(one["grade"]["reason"], "crashed");
    EXPECT_EQ(one["grade"]["first_failing"], "seed 1");
    EXPECT_EQ(one["grade"]["mistake"], "go-without-looking");
    const std::string right = Shipped("examples/1-walk-to-a-wall.solution.txt");
    EXPECT_EQ(Run({"--challenge", challenge, "--format", "json", right, wrong}),
              kExitChallengeFailed);
    const auto all = nlohmann::json::parse(out.str());
    ASSERT_EQ(all["class"].size(), 2U);
    EXPECT_EQ(all["class"][0]["passed"], true);
    EXPECT_EQ(all["class"][0]["boards_passed"], 100);
    EXPECT_EQ(all["class"][1]["why"], one["grade"]["why"]);
}

// The text output names a failing program's likely mistake below its table, with the board,
// the step and the line; a passing program and a class's passing rows get none.
TEST_F(ChallengeRunnerTest, TextNamesTheLikelyMistakeOfEachFailingProgram) {
    const std::string corridor = Shipped("2-clean-a-corridor.challenge");
    const std::string wrong = Shipped("examples/2-clean-a-corridor.wrong.txt");
    const std::string right = Shipped("examples/2-clean-a-corridor.solution.txt");
    EXPECT_EQ(Run({"--challenge", corridor, wrong}), kExitChallengeFailed);
    EXPECT_NE(out.str().find("likely mistake clean-after-step: On board "
                             "boards/corridor-short.board, at step 1, the robot stepped before "
                             "cleaning, so the cell it started on stays white (line 00).\n"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(Run({"--challenge", corridor, right}), kExitDone);
    EXPECT_EQ(out.str().find("likely mistake"), std::string::npos);
    EXPECT_EQ(Run({"--challenge", corridor, right, wrong}), kExitChallengeFailed);
    EXPECT_NE(out.str().find(wrong + ": likely mistake clean-after-step"), std::string::npos);
    EXPECT_EQ(out.str().find(right + ": likely"), std::string::npos);
}

TEST_F(ChallengeRunnerTest, AChallengeThatCannotBeReadIsNamedWithItsLine) {
    const std::string program = Shipped("examples/1-walk-to-a-wall.solution.txt");
    // The bad word is on the third line, after the five characters of "goal ", hence 3:6 in the
    // message.
    const std::string bad = Write("bad.challenge", "robotsim challenge 1\ntitle x\ngoal tidy\n");
    EXPECT_EQ(Run({"--challenge", bad, program}), kExitFailed);
    EXPECT_EQ(err.str(), bad +
                             ":3:6: 'tidy' is no goal; use clean, halts, ends-at, facing, "
                             "wall-ahead, no-crash or max-steps\n");
    EXPECT_EQ(Run({"--challenge", (folder / "none.challenge").string(), program}), kExitFailed);
    EXPECT_NE(err.str().find("Cannot open file"), std::string::npos);
    // A lone program that cannot be loaded ends the run as an error. In a class it is only a row
    // with "load error", and the exit code is that of a failed challenge.
    EXPECT_EQ(Run({"--challenge", Shipped("1-walk-to-a-wall.challenge"), Write("b.txt", "5Go\n")}),
              kExitFailed);
}

// The smallest failing board fails for the same reason, is no bigger, and the runner shows
// the failure on it again with the seed and step limit it prints.
TEST_F(ChallengeRunnerTest, ShrinksTheFirstFailingBoardToOneThatFailsTheSameWay) {
    const std::string program = Shipped("examples/4-clean-any-room.wrong.txt");
    const std::string shrunkFile = (folder / "small.board").string();
    EXPECT_EQ(Run({"--challenge", Shipped("4-clean-any-room.challenge"), program, "--shrink",
                   shrunkFile}),
              kExitChallengeFailed);
    EXPECT_NE(err.str().find("robotsim-run: shrunk seed 1 from 15 x 9 with"), std::string::npos)
        << err.str();
    const BoardDescription shrunk = LoadBoardFile(shrunkFile);

    const Challenge challenge = LoadChallengeFile(Shipped("4-clean-any-room.challenge"));
    // The first run of the challenge is the one the message above names as seed 1, so its board is
    // where shrinking began.
    const ChallengeRun first = ChallengeRuns(challenge).front();
    const BoardDescription start = ChallengeBoardAt(first);
    // Cells and inner walls are compared separately, because fewer of one could hide more of the
    // other. Equality is allowed, as a board may offer nothing to remove.
    EXPECT_LE(shrunk.Cols * shrunk.Rows, start.Cols * start.Rows);
    EXPECT_LE(InteriorWallCount(shrunk), InteriorWallCount(start));
    EXPECT_EQ(shrunk.Robot.has_value(), true);

    ProgramStore store;
    LoadProgram(store, LineList::FromText(ReadProgramText(program)));
    // The run is given the address of shrunk, which therefore has to outlive it. Seed and
    // challenge stay those of the first failure, so only the board differs.
    const ChallengeRun again{"", first.Seed, &shrunk, shrunk.Cols, shrunk.Rows, 0};
    const BoardGrade grade = GradeBoard(
        challenge, RunOnBoard(store, ChallengeRunSettings(challenge, again), first.Seed));
    EXPECT_EQ(grade.Reason, FailReason::NotClean);

    // A plain board run has no goal to miss, so halting on an unclean board still ends with
    // kExitDone.
    EXPECT_EQ(Run({"--board", shrunkFile, "--seed", std::to_string(first.Seed), "--max-steps",
                   std::to_string(challenge.StepLimit), program}),
              kExitDone);
    EXPECT_NE(out.str().find("halted"), std::string::npos);
    // The same arguments give the same board.
    const auto twice = ShrinkFailingBoard(store, challenge, start, first.Seed);
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(twice->Board, shrunk);
}

// The shrink's two sentences are read by a person, so they come in the locale's language,
// the seed's label with them; the command to run again stays as it is typed.
TEST_F(ChallengeRunnerTest, TheShrinksSentencesComeInTheLocalesLanguage) {
    const std::string program = Shipped("examples/4-clean-any-room.wrong.txt");
    const std::string shrunkFile = (folder / "small.board").string();
    const struct {
        const char* Locale;
        const char* Shrunk;  // how the first line begins
        const char* Again;   // how the second begins, before the command
    } cases[] = {
        {"de_DE.UTF-8", "Seed 1 verkleinert von 15 x 9 mit 21 Wänden auf ",
         "so sieht man es scheitern: "},
        {"pl_PL.UTF-8", "zmniejszono ziarno 1 z 15 x 9 z 21 ścianami do ",
         "aby zobaczyć, jak zawodzi: "},
        {"ar_EG.UTF-8", "تمّ تصغير البذرة 1 من 15 x 9 فيها 21 جدارًا إلى ", "لرؤية إخفاقه: "},
    };
    for (const auto& c : cases) {
        RunnerEnvironment environment;
        environment.Language = LanguageOfEnvironment(nullptr, nullptr, c.Locale);
        std::ostringstream said;
        const int exit = RunnerMain(
            {"--challenge", Shipped("4-clean-any-room.challenge"), program, "--shrink", shrunkFile},
            out, said, environment);
        UseLanguage("en");
        EXPECT_EQ(exit, kExitChallengeFailed) << c.Locale;
        const std::string text = said.str();
        const std::size_t shrunk = text.find(std::string("robotsim-run: ") + c.Shrunk);
        EXPECT_NE(shrunk, std::string::npos) << c.Locale << ": " << text;
        EXPECT_NE(text.find(std::string("\nrobotsim-run: ") + c.Again + "robotsim-run --board " +
                                shrunkFile + " --seed 1 --max-steps 200000 " + program + "\n",
                            shrunk),
                  std::string::npos)
            << c.Locale << ": " << text;
        for (const char* english : {"shrunk", " with ", " walls", " runs", "to see it fail"})
            EXPECT_EQ(text.find(english), std::string::npos) << c.Locale << ": " << text;
    }
}

TEST_F(ChallengeRunnerTest, ShrinkingIsBoundedByItsTries) {
    const Challenge challenge = LoadChallengeFile(Shipped("4-clean-any-room.challenge"));
    ProgramStore store;
    LoadProgram(
        store, LineList::FromText(ReadProgramText(Shipped("examples/4-clean-any-room.wrong.txt"))));
    const BoardDescription start = ChallengeBoardAt(ChallengeRuns(challenge).front());
    // The last argument is the limit on tries. All 3 are used, and the board reached by then must
    // still fail for the same reason.
    const auto shrunk = ShrinkFailingBoard(store, challenge, start, 1, 3);
    ASSERT_TRUE(shrunk.has_value());
    EXPECT_EQ(shrunk->Tries, 3);
    EXPECT_EQ(shrunk->Grade.Reason, FailReason::NotClean);
    // With 0 tries there is still a result, and its board is no narrower than the start.
    EXPECT_FALSE(ShrinkFailingBoard(store, challenge, start, 1, 0)->Board.Cols < start.Cols);
}

// The report is written only once the grading is whole: an interrupted class or a folder
// that cannot take it leaves no page behind.
TEST_F(ChallengeRunnerTest, AReportIsWrittenWholeOrNotAtAll) {
    const std::string challenge = Shipped("2-clean-a-corridor.challenge");
    // The second program does not pass, yet it counts among the 2 programs in the page's summary.
    const std::vector<std::string> programs = {Shipped("examples/2-clean-a-corridor.solution.txt"),
                                               Write("broken.txt", "xxGo\n")};
    const std::string page = (folder / "class.html").string();
    EXPECT_EQ(Run({"--challenge", challenge, programs[0], programs[1], "--report", page}),
              kExitChallengeFailed);
    std::ifstream file(page);
    const std::string html((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(html.find("<h1>Class report: Clean a corridor</h1>"), std::string::npos);
    EXPECT_NE(html.find("2 programs on 4 boards: 1 passed."), std::string::npos) << html;

    // The interrupt is already set when grading starts. The exit code is then 130, which is 128
    // plus the 2 stored here, and no page may appear.
    const std::atomic<int> interrupt{2};
    const std::string stopped = (folder / "stopped.html").string();
    EXPECT_EQ(
        GradeChallenge(ParseArguments({"--challenge", challenge, programs[0], "--report", stopped}),
                       out, err, RunnerEnvironment{false, &interrupt}),
        130);
    EXPECT_FALSE(fs::exists(stopped));

    // The folder "missing" is never created, so opening the page fails. The program itself passes
    // the challenge, so the failing exit code comes from the write alone.
    const std::string nowhere = (folder / "missing" / "class.html").string();
    EXPECT_EQ(Run({"--challenge", challenge, programs[0], "--report", nowhere}), kExitFailed);
    EXPECT_NE(err.str().find("Cannot write file"), std::string::npos) << err.str();
}

TEST_F(ChallengeRunnerTest, TheSelfCheckWarnsAsCompilersDoAndItsExitCodeSaysWhether) {
    // A robot that does nothing never crashes, so this goal is met before the first step and the
    // self-check has something to warn about.
    const std::string weak = Write("weak.challenge",
                                   "robotsim challenge 1\ntitle t\ngoal no-crash\nstep-limit 10\n"
                                   "generate 4 3 2 seeds 1 to 5\n");
    EXPECT_EQ(Run({"--challenge", weak, "--self-check"}), kExitFindings);
    EXPECT_EQ(out.str(), weak +
                             ": warning: the empty program passes: every board starts with the "
                             "goal met; add a goal\n");
    const std::string sound = Shipped("2-clean-a-corridor.challenge");
    EXPECT_EQ(Run({"--challenge", sound, "--self-check", "--jobs", "1"}), kExitDone);
    EXPECT_EQ(out.str(), sound + ": no warnings\n");
    // A file that cannot be read is a failure, not a finding, so the two exit codes stay distinct.
    EXPECT_EQ(Run({"--challenge", Write("bad.challenge", "nothing\n"), "--self-check"}),
              kExitFailed);
    EXPECT_NE(err.str().find("bad.challenge:1:1: "), std::string::npos) << err.str();
}

}  // namespace
}  // namespace robotsim
