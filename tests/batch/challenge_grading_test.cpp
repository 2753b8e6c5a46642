#include "batch/challenge_grading.h"
#include "batch/class_grading.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch/challenge_check.h"
#include "program/program_text.h"
#include "runtime/program_file.h"
#include "runtime/text_lines.h"
#include "runtime/translation.h"
#include "world/board_file.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

ProgramStore Program(std::string_view text) {
    ProgramStore store;
    LoadProgram(store, LineList::FromText(text));
    return store;
}

// A program graded by the one grading loop, on one thread.
ProgramGrade Grade(const Challenge& challenge, const ProgramStore& program) {
    // Nothing cancels this stop and the callback returns true for each board, so the grading runs
    // to its end. One program goes in, so the first builder is the one that holds its grade.
    BatchStop stop;
    const ClassGrading grading =
        GradePrograms(challenge, ChallengeRuns(challenge), {program}, {"program"}, 1, stop,
                      [](const GradedBoard&) { return true; });
    return grading.Builders.front().Grade(grading.Cancelled());
}

// A corridor of four cells along the top row, the robot at its left end facing east.
const std::string kCorridor =
    "board\n"
    "size 4 2\n"
    "robot 0 0 east\n"
    "+---+---+---+---+\n"
    "|               |\n"
    "+---+---+---+---+\n"
    "|               |\n"
    "+---+---+---+---+\n"
    "end\n";

// The pieces are joined as they are, so goals and limits must each end with their own line break.
// The corridor's board comes last.
Challenge On(const std::string& goals, const std::string& limits = "step-limit 100\n") {
    return ReadChallengeText("robotsim challenge 1\ntitle t\n" + goals + limits + kCorridor,
                             nullptr);
}

TEST(ChallengeGradingTest, EachGoalFailsWithItsReason) {
    // Reason None stands for a program that passes, and its Why is then empty.
    struct Case {
        std::string Goals;
        std::string Program;
        FailReason Reason;
        std::string Why;
    };
    // The corridor has four reachable cells, and CanGo takes the step itself when the way is open.
    // Cleaning all four thus takes four Cleans and three CanGos, 7 steps, and a loop of Go and Can
    // makes its fourth Go, into the wall, at step 7 too. Left with a jump back is the same again
    // after four turns of two steps, hence the period of 8. With Rnd in the loop the run ends at
    // the step limit instead of being reported as endless, even where both targets are equal.
    const std::vector<Case> cases = {
        {"goal clean\n", "00Clean\n01CanGo(00,-1)\n", FailReason::None, ""},
        {"goal clean\n", "00CanGo(01,-1)\n01Clean\n02Can(00,00)\n", FailReason::NotClean,
         "halted with 1 reachable cell left"},
        {"goal clean\n", "00Rnd(01,01)\n01Left\n02Can(00,00)\n", FailReason::NotClean,
         "4 reachable cells left at the step limit of 100 steps"},
        {"goal clean\n", "00Left\n01Can(00,00)\n", FailReason::EndlessLoop,
         "an endless loop with 4 reachable cells left: since step 0 it repeats itself every 8 "
         "steps"},
        {"goal no-crash\n", "00Go\n01Can(00,00)\n", FailReason::Crashed, "crashed at step 7"},
        {"goal no-crash\n", "00Left\n01Can(00,00)\n", FailReason::None, ""},
        {"goal halts\n", "00Rnd(00,00)\n", FailReason::StepLimit,
         "still running at the step limit of 100 steps; it must halt"},
        {"goal halts\n", "00Clean\n01CanGo(00,02)\n02Can(02,02)\n", FailReason::EndlessLoop,
         "an endless loop, so it never halts: since step 8 it repeats itself every 1 step"},
        {"goal halts\n", "00Can(00,100)\n", FailReason::Error,
         "an error at step 1: Slot 00: jump target 100 is not a slot; use 00 to 99, or -1 to "
         "halt"},
        {"goal ends-at 3 0\n", "00CanGo(00,-1)\n", FailReason::None, ""},
        {"goal ends-at start\n", "00CanGo(00,-1)\n", FailReason::WrongCell,
         "halted on cell 3 0, not on 0 0, where it started"},
        {"goal facing west\n", "00Right\n", FailReason::WrongHeading,
         "halted facing south, not west"},
        {"goal wall-ahead\n", "00Go\n", FailReason::WayAheadOpen,
         "halted with the way ahead open, not at a wall"},
        {"goal wall-ahead\n", "00Left\n", FailReason::None, ""},
        {"goal clean\ngoal max-steps 5\n", "00Clean\n01CanGo(00,-1)\n", FailReason::TooManySteps,
         "took 7 steps; at most 5 are allowed"},
    };
    // The goals and program go into the failure message because the cases share one test body and
    // could not be told apart otherwise.
    for (const Case& c : cases) {
        const ProgramGrade grade = Grade(On(c.Goals), Program(c.Program));
        EXPECT_EQ(grade.Failure.Reason, c.Reason) << c.Goals << c.Program << grade.Failure.Why;
        EXPECT_EQ(grade.Failure.Why, c.Why) << c.Goals << c.Program;
        EXPECT_EQ(grade.Passed, c.Reason == FailReason::None);
        // Each case has a single board, so a failing one can have no other label than "board 1".
        EXPECT_EQ(grade.FirstFailingLabel, c.Reason == FailReason::None ? "" : "board 1");
    }
}

// The cells left are a phrase of their own ("quedan 4 casillas alcanzables"), so the reason
// that takes them must read as a sentence around it in every language.
TEST(ChallengeGradingTest, TheCellsLeftReadAsASentenceInTheLearnersLanguage) {
    const struct {
        const char* Language;
        const char* Program;
        const char* Begins;
    } cases[] = {
        {"de", "00CanGo(01,-1)\n01Clean\n02Can(00,00)\n", "angehalten, 1 erreichbares Feld übrig"},
        {"es", "00CanGo(01,-1)\n01Clean\n02Can(00,00)\n", "se detuvo, queda 1 casilla alcanzable"},
        {"pt", "00CanGo(01,-1)\n01Clean\n02Can(00,00)\n", "parou, falta 1 casa alcançável"},
        {"de", "00Left\n01Can(00,00)\n", "eine Endlosschleife, 4 erreichbare Felder übrig: "},
        {"es", "00Left\n01Can(00,00)\n", "un bucle sin fin, quedan 4 casillas alcanzables: "},
        {"pt", "00Left\n01Can(00,00)\n", "um ciclo sem fim, faltam 4 casas alcançáveis: "},
    };
    for (const auto& c : cases) {
        UseLanguage(c.Language);
        const std::string why = Grade(On("goal clean\n"), Program(c.Program)).Failure.Why;
        UseLanguage("en");
        EXPECT_EQ(why.substr(0, std::string(c.Begins).size()), c.Begins) << c.Language;
    }
}

TEST(ChallengeGradingTest, ACleanRunStopsOnceCleanUnlessItMustHalt) {
    // Slot 02 jumps to itself. With the clean goal alone the run ends at step 7, on the fourth
    // Clean, and does not get there. With the halts goal added it goes on: at step 8 CanGo meets
    // the wall and jumps to 02, where the program stays.
    const ProgramStore program = Program("00Clean\n01CanGo(00,02)\n02Can(02,02)\n");
    EXPECT_TRUE(Grade(On("goal clean\n"), program).Passed);
    const ProgramGrade halting = Grade(On("goal clean\ngoal halts\n"), program);
    EXPECT_EQ(halting.Failure.Reason, FailReason::EndlessLoop);
}

TEST(ChallengeGradingTest, TheMedianBarFailsAChallengeWhoseBoardsAllPass) {
    const ProgramStore program = Program("00Clean\n01CanGo(00,-1)\n");
    // With a single board the median is that board's own 7 steps. A bar of 5 fails the challenge
    // although BoardsPassed is 1, and a bar of 7 passes, so the bar itself is still allowed.
    const ProgramGrade grade =
        Grade(On("goal clean\n", "step-limit 100\nmedian-steps 5\n"), program);
    EXPECT_FALSE(grade.Passed);
    EXPECT_EQ(grade.BoardsPassed, 1);
    EXPECT_EQ(grade.Failure.Reason, FailReason::MedianSteps);
    EXPECT_EQ(grade.Failure.Why,
              "every board passed, but with a median of 7 steps, above the bar of 5");
    EXPECT_TRUE(Grade(On("goal clean\n", "step-limit 100\nmedian-steps 7\n"), program).Passed);
}

TEST(ChallengeGradingTest, GeneratedBoardsAreTheRunnersBoardsOfTheirSeeds) {
    // The generate line gives columns, rows, borders and an inclusive range of seeds: 41 to 43
    // makes three runs, and index 2 is seed 43.
    const Challenge challenge = ReadChallengeText(
        "robotsim challenge 1\ntitle t\ngoal no-crash\ngenerate 6 5 3 seeds 41 to 43\n", nullptr);
    const std::vector<ChallengeRun> runs = ChallengeRuns(challenge);
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[2].Label, "seed 43");
    BoardRunSettings settings;
    settings.Cols = 6;
    settings.Rows = 5;
    settings.Borders = 3;
    // The start board is asked for here because the comparison below reads it from the result. The
    // program has no part in it, as the board is made before the first step.
    settings.KeepStartBoard = true;
    const BoardResult made = RunOnBoard(Program("00Left\n"), settings, 43);
    EXPECT_EQ(ChallengeBoardAt(runs[2]), *made.StartBoard);
}

// The shipped challenges: each sample solution passes, and each wrong program fails for the
// mistake it makes.
TEST(ChallengeGradingTest, TheShippedChallengesPassTheirSolutionsAndFailTheirMistakes) {
    struct Case {
        const char* Name;
        FailReason Wrong;
    };
    for (const Case& c :
         {Case{"1-walk-to-a-wall", FailReason::Crashed},
          Case{"2-clean-a-corridor", FailReason::NotClean},
          Case{"3-clean-an-open-room", FailReason::NotClean},
          Case{"4-clean-any-room", FailReason::NotClean},
          Case{"5-back-to-start", FailReason::WrongCell}, Case{"one-step", FailReason::WrongCell},
          Case{"three-cells", FailReason::NotClean}, Case{"turn-around", FailReason::WrongHeading},
          Case{"around-a-corner", FailReason::NotClean}, Case{"which-way", FailReason::NotClean},
          Case{"random-walk", FailReason::EndlessLoop},
          Case{"clean-and-stop", FailReason::StepLimit}}) {
        const std::string folder = ROBOTSIM_CHALLENGES;
        const Challenge challenge = LoadChallengeFile(folder + "/" + c.Name + ".challenge");
        const auto program = [&](const char* kind) {
            return Program(ReadProgramText(folder + "/examples/" + c.Name + "." + kind + ".txt"));
        };
        const ProgramGrade solved = Grade(challenge, program("solution"));
        EXPECT_TRUE(solved.Passed)
            << c.Name << ": " << solved.FirstFailingLabel << ": " << solved.Failure.Why;
        EXPECT_EQ(solved.BoardsPassed, solved.Boards);
        const ProgramGrade wrong = Grade(challenge, program("wrong"));
        EXPECT_FALSE(wrong.Passed) << c.Name;
        EXPECT_EQ(wrong.Failure.Reason, c.Wrong) << c.Name << ": " << wrong.Failure.Why;
        // The shipped files are as the program writes them.
        EXPECT_EQ(WriteChallengeText(challenge),
                  ReadProgramText(folder + "/" + c.Name + ".challenge"))
            << c.Name;
    }
}

}  // namespace
}  // namespace robotsim

namespace robotsim {
namespace {

// A check on another thread, with several threads of its own, grades as one by one does; a
// check cancelled before it starts grades no board.
TEST(ChallengeCheckTest, GradesOnItsThreadAsBoardByBoardAndCanBeCancelled) {
    auto challenge = std::make_shared<const Challenge>(
        LoadChallengeFile(std::string(ROBOTSIM_CHALLENGES) + "/4-clean-any-room.challenge"));
    const ProgramStore program = Program(
        ReadProgramText(std::string(ROBOTSIM_CHALLENGES) + "/examples/4-clean-any-room.wrong.txt"));
    // Three threads here against one in Grade below: the grades must agree, so the result may not
    // depend on the order in which boards are finished.
    ChallengeCheck check(challenge, program, 3);
    ThreadWorkRunner work;
    work.Start([&check] { check.Run(); });
    // Run works on another thread, so its results may be read once Wait has returned and not
    // before.
    work.Wait();
    ASSERT_TRUE(check.Finished());
    EXPECT_FALSE(check.Cancelled());
    const ProgramGrade alone = Grade(*challenge, program);
    EXPECT_EQ(check.Grade().BoardsPassed, alone.BoardsPassed);
    EXPECT_EQ(check.Grade().MedianSteps, alone.MedianSteps);
    EXPECT_EQ(check.Grade().FirstFailingLabel, alone.FirstFailingLabel);
    // There is one entry for each board that failed, so the two counts must match.
    EXPECT_EQ(check.Failures().size(), static_cast<std::size_t>(alone.Boards - alone.BoardsPassed));
    // This is the number of boards in the shipped challenge; changing that file's boards changes
    // the number here.
    EXPECT_EQ(check.BoardsDone(), 200);

    ChallengeCheck cancelled(challenge, program, 2);
    // Cancel comes before Run, which is then called on this thread. No board is graded, and an
    // empty grade must not count as a pass even though nothing failed.
    cancelled.Cancel();
    cancelled.Run();
    EXPECT_TRUE(cancelled.Cancelled());
    EXPECT_EQ(cancelled.Grade().Boards, 0);
    EXPECT_FALSE(cancelled.Grade().Passed);
}

// A failing board's entry says its label in the learner's language; a board file's name stays
// as it is, and so does a label that only begins like one.
TEST(ChallengeCheckTest, AFailingBoardsEntryIsInTheLearnersLanguage) {
    const auto entry = [](const char* label) {
        return FailedBoardText(
            FailedBoard{0, label, BoardGrade{FailReason::Crashed, "crashed at step 5"}});
    };
    EXPECT_EQ(entry("board 3"), "board 3: crashed at step 5");
    UseLanguage("fr");
    const struct {
        const char* Label;
        const char* Entry;
    } cases[] = {
        {"board 3", "plateau 3 : crashed at step 5"},
        {"seed 17", "graine 17 : crashed at step 5"},
        {"boards/corridor.board", "boards/corridor.board : crashed at step 5"},
        {"board 3b", "board 3b : crashed at step 5"},
        {"board ", "board  : crashed at step 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry(c.Label), c.Entry) << c.Label;
    UseLanguage("en");
}

}  // namespace
}  // namespace robotsim
