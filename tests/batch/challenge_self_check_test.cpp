#include "batch/challenge_self_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/challenge_grading.h"
#include "batch/path_by_heart.h"
#include "program/program_text.h"
#include "runtime/text_lines.h"
#include "world/challenge_file.h"

namespace robotsim {
namespace {

// A room of four by three with a wall that shuts the top right cell off from the rest.
const std::string kRoom =
    "board\n"
    "size 4 3\n"
    "robot 0 2 north\n"
    "+---+---+---+---+\n"
    "|           |   |\n"
    "+   +   +   +---+\n"
    "|               |\n"
    "+   +   +   +   +\n"
    "|               |\n"
    "+---+---+---+---+\n"
    "end\n";

// Adds the two header lines, so a body starts with its goals.
Challenge Read(const std::string& body) {
    return ReadChallengeText("robotsim challenge 1\ntitle t\n" + body, nullptr);
}

// The words may stand anywhere in a warning; an empty list gives false.
bool Says(const std::vector<std::string>& warnings, const std::string& words) {
    for (const std::string& warning : warnings) {
        if (warning.find(words) != std::string::npos)
            return true;
    }
    return false;
}

TEST(ChallengeSelfCheckTest, EachPlantedWeaknessGetsItsWarning) {
    struct Case {
        std::string Name;
        std::string Body;
        std::vector<std::string> Warnings;  // the start of each, in order
    };
    // Each challenge is planted with one weakness. Three copies of the room let the way for the
    // first board pass on the others. Cell 3 0 lies behind the room's inner walls. The two random
    // walk cases share their boards and step limit and differ in the median bar, which changes the
    // warning. The last case must give no warning at all.
    const std::vector<Case> cases = {
        {"the goal is met at the start",
         "goal no-crash\nstep-limit 100\n" + kRoom,
         {"the empty program passes: every board starts with the goal met"}},
        {"the same board three times, so its way by heart passes",
         "goal clean\ngoal halts\nstep-limit 500\n" + kRoom + kRoom + kRoom,
         {"a program that walks the first board's way by heart passes"}},
        {"an end cell shut off",
         "goal halts\ngoal ends-at 3 0\nstep-limit 500\n" + kRoom,
         {"the end cell 3 0 cannot be reached from the start on board 1: no program can pass "
          "it"}},
        {"a bar a random walk meets",
         "goal clean\nstep-limit 200000\nmedian-steps 150000\ngenerate 8 6 6 seeds 1 to 20\n",
         {"a random walk meets the median-steps bar of 150000"}},
        {"no bar at all",
         "goal clean\nstep-limit 200000\ngenerate 8 6 6 seeds 1 to 20\n",
         {"a random walk passes"}},
        {"a sound challenge",
         "goal clean\ngoal halts\ngoal ends-at start\nstep-limit 2000\ngenerate 5 4 3 seeds 1 to "
         "30\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::string> warnings = SelfCheckChallenge(Read(c.Body), 2);
        // Equal sizes show that no further warning came along, and they keep the indexing below in
        // range. The message looks at the list first because this check can fail with it empty.
        ASSERT_EQ(warnings.size(), c.Warnings.size()) << (warnings.empty() ? "" : warnings[0]);
        for (std::size_t k = 0; k < warnings.size(); ++k)
            EXPECT_EQ(warnings[k].substr(0, c.Warnings[k].size()), c.Warnings[k]);
    }
}

// The shipped challenges warn only where a first lesson is meant to be that easy: the first
// three ask for one fixed way on purpose, the walk to a wall is exactly the program that steps
// while the way is open, and the walk by chance is the lesson of the random walk.
TEST(ChallengeSelfCheckTest, TheShippedChallengesWarnOnlyWhereItIsRight) {
    struct Case {
        const char* Name;
        const char* Warning;  // nullptr: none
    };
    const char* const byHeart = "a program that walks the first board's way by heart passes";
    for (const Case& c :
         {Case{"one-step", byHeart}, Case{"three-cells", byHeart}, Case{"turn-around", byHeart},
          Case{"1-walk-to-a-wall", "right for a first lesson"}, Case{"2-clean-a-corridor", nullptr},
          Case{"5-back-to-start", nullptr}, Case{"around-a-corner", nullptr},
          Case{"which-way", nullptr}, Case{"3-clean-an-open-room", nullptr},
          Case{"random-walk", "a random walk passes"}, Case{"4-clean-any-room", nullptr},
          Case{"clean-and-stop", nullptr}}) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::string> warnings = SelfCheckChallenge(
            LoadChallengeFile(std::string(ROBOTSIM_CHALLENGES) + "/" + c.Name + ".challenge"), 2);
        if (c.Warning) {
            ASSERT_EQ(warnings.size(), 1U);
            EXPECT_TRUE(Says(warnings, c.Warning)) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings[0];
        }
    }
}

// The way by heart, run on its board, meets each kind of goal there.
TEST(PathByHeartTest, MeetsEachKindOfGoalOnItsBoard) {
    // The goals are combined so that the way must clean, stop on a given cell, come back, or end
    // with a certain heading or a wall ahead. Cleaning here means 11 of the 12 cells, as the top
    // right one cannot be reached.
    const std::vector<std::string> goals = {
        "goal clean\ngoal halts\n",
        "goal halts\ngoal ends-at 2 0\n",
        "goal clean\ngoal halts\ngoal ends-at start\ngoal facing east\n",
        "goal halts\ngoal wall-ahead\ngoal facing south\n",
        "goal clean\ngoal halts\ngoal wall-ahead\ngoal no-crash\n",
    };
    for (const std::string& goal : goals) {
        SCOPED_TRACE(goal);
        const Challenge challenge = Read(goal + "step-limit 1000\n" + kRoom);
        // The run is copied, since the list it is taken from is gone after this statement.
        const ChallengeRun run = ChallengeRuns(challenge).front();
        const std::optional<std::string> text = PathByHeart(*run.Board, challenge.Goal);
        // Stops the test when there is no program, before the text is read below.
        ASSERT_TRUE(text);
        ProgramStore program;
        LoadProgram(program, LineList::FromText(*text));
        const BoardResult result =
            RunOnBoard(program, ChallengeRunSettings(challenge, run), run.Seed);
        EXPECT_TRUE(GradeBoard(challenge, result).Passed())
            << *text << GradeBoard(challenge, result).Why;
    }
}

TEST(PathByHeartTest, IsNothingWhenTheWayDoesNotFitOrCannotBeWalked) {
    // A board of 15 by 9 has 135 cells, while slots run from 00 to 99, so a way written out step
    // by step does not fit.
    const Challenge big = Read("goal clean\nstep-limit 1000\ngenerate 15 9 1 seeds 1 to 1\n");
    EXPECT_FALSE(PathByHeart(ChallengeBoardAt(ChallengeRuns(big).front()), big.Goal));
    // Here the size is no obstacle: the end cell is shut off, so there is no way to write down.
    const Challenge shut = Read("goal halts\ngoal ends-at 3 0\nstep-limit 100\n" + kRoom);
    EXPECT_FALSE(PathByHeart(*ChallengeRuns(shut).front().Board, shut.Goal));
}

}  // namespace
}  // namespace robotsim
