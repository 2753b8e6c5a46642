#include "web_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/challenge_grading.h"
#include "runtime/program_file.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

const std::string kChallenges = ROBOTSIM_CHALLENGES;
const std::string kCorridor = "2-clean-a-corridor.challenge";

// The board files a challenge names, with their texts, as the page fetches them.
std::vector<std::string> FetchedBoards(const std::string& challengeText) {
    std::vector<std::string> files;
    for (const std::string& name : BoardFilesNamed(challengeText)) {
        // Each board takes two entries, its name and then its text, so a challenge naming four
        // boards gives eight strings.
        files.push_back(name);
        files.push_back(ReadProgramText(kChallenges + "/" + name));
    }
    return files;
}

TEST(WebCheckTest, TheBoardFilesNamedAreTheChallengesOwn) {
    const std::string text = ReadProgramText(kChallenges + "/" + kCorridor);
    EXPECT_EQ(
        BoardFilesNamed(text),
        (std::vector<std::string>{"boards/corridor-short.board", "boards/corridor-long.board",
                                  "boards/corridor-west.board", "boards/corridor-down.board"}));
    EXPECT_TRUE(BoardFilesNamed("no challenge at all").empty());
}

TEST(WebCheckTest, AWrongProgramFailsBoardsThatOpenAsBoardFiles) {
    const std::string text = ReadProgramText(kChallenges + "/" + kCorridor);
    WebCheck check;
    ASSERT_EQ(check.Open(kCorridor, text, FetchedBoards(text)), "");
    std::int64_t done = 0;
    ASSERT_EQ(check.Check(ReadProgramText(kChallenges + "/examples/2-clean-a-corridor.wrong.txt"),
                          [&](std::int64_t boards) { done = boards; }),
              "");
    // The callback keeps only its latest count, so this holds only if the last report covers all
    // the boards.
    EXPECT_EQ(done, check.Boards());
    ASSERT_EQ(check.Last().Failures().size(), 4U);
    EXPECT_EQ(check.Last().Failures()[0].Label, "boards/corridor-short.board");
    // Reading the file and writing it again gives the writer's own form of the text, which need
    // not match the file byte for byte.
    EXPECT_EQ(check.FailingBoardText(0), WriteBoardText(ReadBoardText(ReadProgramText(
                                             kChallenges + "/boards/corridor-short.board"))));
    // Four failures have the indexes 0 to 3; index 4 is one past them and gives empty text.
    EXPECT_EQ(check.FailingBoardText(4), "");

    ASSERT_EQ(
        check.Check(ReadProgramText(kChallenges + "/examples/2-clean-a-corridor.solution.txt"),
                    nullptr),
        "");
    EXPECT_TRUE(check.Last().Failures().empty());
}

// The page opens any board of a lesson as the check starts it: a file's, a drawn one, or one
// generated from its seed as "Generate Grid" makes it.
TEST(WebCheckTest, EveryBoardOpensAsTheCheckStartsIt) {
    const std::string corridor = ReadProgramText(kChallenges + "/" + kCorridor);
    WebCheck check;
    ASSERT_EQ(check.Open(kCorridor, corridor, FetchedBoards(corridor)), "");
    EXPECT_EQ(check.BoardTextAt(1), WriteBoardText(ReadBoardText(ReadProgramText(
                                        kChallenges + "/boards/corridor-long.board"))));
    EXPECT_EQ(check.BoardTextAt(check.Boards()), "");
    EXPECT_EQ(check.BoardTextAt(-1), "");

    const std::string walk = "1-walk-to-a-wall.challenge";
    ASSERT_EQ(check.Open(walk, ReadProgramText(kChallenges + "/" + walk), {}), "");
    const std::vector<ChallengeRun> runs = ChallengeRuns(check.Task());
    ASSERT_EQ(runs.size(), 100U);
    const std::string seventh = check.BoardTextAt(6);
    EXPECT_EQ(seventh, WriteBoardText(ChallengeBoardAt(runs[6])));
    EXPECT_NE(seventh, check.BoardTextAt(7));
    EXPECT_EQ(ReadBoardText(seventh).Cols, 15);
}

// The chooser's titles: in the language asked for, else the plain one, even for a challenge
// whose board files are not at hand; none for a text that is no challenge.
TEST(WebCheckTest, AChallengesTitleInALanguage) {
    const std::string corridor = ReadProgramText(kChallenges + "/" + kCorridor);
    const std::string step = ReadProgramText(kChallenges + "/one-step.challenge");
    EXPECT_EQ(ChallengeTitleIn(step, "de"), "Ein Schritt nach vorn");
    EXPECT_EQ(ChallengeTitleIn(step, "sv"), "One step forward");
    EXPECT_EQ(ChallengeTitleIn(corridor, ""), "Clean a corridor");
    EXPECT_EQ(ChallengeTitleIn("robotsim challenge 1\ngoal fly\n", "de"), "");
}

TEST(WebCheckTest, WhatCannotBeCheckedIsSaid) {
    WebCheck check;
    EXPECT_EQ(check.Check("00Go\n", nullptr), "No challenge is open.");
    EXPECT_EQ(check.Boards(), 0);

    const std::string text = ReadProgramText(kChallenges + "/" + kCorridor);
    // The message names the line of the challenge's first board file.
    const std::string line = std::to_string(
        std::count(text.begin(), text.begin() + text.find("\nboard boards/"), '\n') + 2);
    EXPECT_EQ(check.Open(kCorridor, text, {}),
              kCorridor + ":" + line +
                  ":7: the board file 'boards/corridor-short.board' cannot be opened.");
    const std::string broken = check.Open("mine.challenge", "robotsim challenge 1\ngoal fly\n", {});
    EXPECT_EQ(broken.rfind("mine.challenge:2:", 0), 0U) << broken;

    ASSERT_EQ(check.Open(kCorridor, text, FetchedBoards(text)), "");
    EXPECT_EQ(check.Check("00Go\nxxGo\n", nullptr), "'xx' is not a valid integer value.");
}

}  // namespace
}  // namespace robotsim
