#include "world/challenge_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "world/board_file.h"

namespace robotsim {
namespace {

const std::string kRoom =
    "robotsim board 1\n"
    "size 3 2\n"
    "robot 0 1 east\n"
    "+---+---+---+\n"
    "|   |       |\n"
    "+   +---+   +\n"
    "|           |\n"
    "+---+---+---+\n";

// The same room as a board saved after a crash holds it.
const std::string kCrashed =
    "robotsim board 1\n"
    "size 3 2\n"
    "robot none\n"
    "+---+---+---+\n"
    "|   |       |\n"
    "+   +---+   +\n"
    "|           |\n"
    "+---+---+---+\n";

// Board files as a folder would hold them; any other name cannot be opened.
BoardDescription FromFolder(const std::string& name) {
    static const std::map<std::string, std::string> kFiles = {
        {"room.board", kRoom},
        {"rooms/bad.board", "robotsim board 1\nsize 3 2\nrobot 9 0 east\n"},
        {"rooms/crashed.board", kCrashed},
    };
    const auto file = kFiles.find(name);
    if (file == kFiles.end())
        throw MissingFileError("Cannot open file " + name);
    return ReadBoardText(file->second);
}

Challenge Read(const std::string& text) {
    return ReadChallengeText(text, FromFolder);
}

const std::string kHead = "robotsim challenge 1\ntitle Clean it\n";

TEST(ChallengeFileTest, ReadsTheTaskTheGoalsTheLimitsAndEveryKindOfBoard) {
    const Challenge challenge = Read(
        "robotsim challenge 1\n"
        "# for the first lesson\n"
        "title Clean a corridor\n"
        "task The robot stands in a corridor.\n"
        "task\n"
        "task Clean it, then stop.\n"
        "goal clean\n"
        "goal halts\n"
        "step-limit 1000\n"
        "median-steps 200\n"
        "board room.board\n"
        "generate 15 9 24 seeds 1 to 200\n"
        "board\n"
        "size 3 2\n"
        "robot 2 0 west\n"
        "+---+---+---+\n"
        "|   |     * |\n"
        "+---+---+---+\n"
        "|           |\n"
        "+---+---+---+\n"
        "end\n");
    EXPECT_EQ(challenge.Title, "Clean a corridor");
    EXPECT_EQ(challenge.Task, (std::vector<std::string>{"The robot stands in a corridor.", "",
                                                        "Clean it, then stop."}));
    EXPECT_TRUE(challenge.Goal.Clean);
    EXPECT_TRUE(challenge.Goal.Halts);
    EXPECT_FALSE(challenge.Goal.NoCrash);
    EXPECT_EQ(challenge.StepLimit, 1000);
    EXPECT_EQ(challenge.MedianStepsBar, 200);
    ASSERT_EQ(challenge.Boards.size(), 3U);
    EXPECT_EQ(std::get<NamedBoard>(challenge.Boards[0]),
              (NamedBoard{"room.board", ReadBoardText(kRoom)}));
    EXPECT_EQ(std::get<GeneratedBoards>(challenge.Boards[1]), (GeneratedBoards{15, 9, 24, 1, 200}));
    EXPECT_EQ(std::get<GeneratedBoards>(challenge.Boards[1]).Count(), 200);
    const BoardDescription& drawn = std::get<DrawnBoard>(challenge.Boards[2]).Board;
    EXPECT_EQ(drawn.Cols, 3);
    EXPECT_EQ(drawn.Robot, (Cell{2, 0}));
    EXPECT_EQ(drawn.Marks.At(2, 0), 1);
}

TEST(ChallengeFileTest, ReadsEveryGoal) {
    struct Case {
        std::string Lines;
        ChallengeGoal Goal;
    };
    const auto goal = [](auto set) {
        ChallengeGoal g;
        set(g);
        return g;
    };
    const std::vector<Case> cases = {
        {"goal clean\n", goal([](ChallengeGoal& g) { g.Clean = true; })},
        {"goal halts\n", goal([](ChallengeGoal& g) { g.Halts = true; })},
        {"goal ends-at 2 1\n", goal([](ChallengeGoal& g) {
             g.EndsAt = EndCell{false, {2, 1}};
         })},
        {"goal ends-at start\n", goal([](ChallengeGoal& g) {
             g.EndsAt = EndCell{true, {}};
         })},
        {"goal facing west\n", goal([](ChallengeGoal& g) { g.Facing = Heading::West(); })},
        {"goal wall-ahead\n", goal([](ChallengeGoal& g) { g.WallAhead = true; })},
        {"goal no-crash\n", goal([](ChallengeGoal& g) { g.NoCrash = true; })},
        {"goal max-steps 500\n", goal([](ChallengeGoal& g) { g.MaxSteps = 500; })},
        {"goal clean\ngoal max-steps 9\ngoal facing north\n", goal([](ChallengeGoal& g) {
             g.Clean = true;
             g.MaxSteps = 9;
             g.Facing = Heading::North();
         })},
    };
    for (const Case& c : cases) {
        const Challenge challenge = Read(kHead + c.Lines + "board room.board\n");
        EXPECT_EQ(challenge.Goal, c.Goal) << c.Lines;
        EXPECT_EQ(Read(WriteChallengeText(challenge)), challenge) << c.Lines;
    }
    EXPECT_TRUE(goal([](ChallengeGoal& g) { g.WallAhead = true; }).NeedsHalt());
    EXPECT_FALSE(goal([](ChallengeGoal& g) { g.Clean = g.NoCrash = true; }).NeedsHalt());
}

TEST(ChallengeFileTest, NamesTheLineAndColumnOfEachFault) {
    struct Case {
        std::string Text;
        int Line;
        int Column;
        std::string Reason;  // a part of it
    };
    const std::string goal = "goal clean\n";
    const std::string board = "board room.board\n";
    const std::vector<Case> cases = {
        {"", 1, 1, "not a challenge file"},
        {"robotsim board 1\n", 1, 1, "not a challenge file"},
        {"robotsim challenge 2\n", 1, 1, "version 2"},
        {kHead + board, 4, 1, "no goal"},
        {kHead + "title[] Leer\n" + goal + board, 3, 1, "as in 'title[de]'"},
        {kHead + "task[de Putze\n" + goal + board, 3, 1, "as in 'task[de]'"},
        {kHead + "title[de] A\ntitle[DE] B\n" + goal + board, 4, 1, "given twice"},
        {kHead + "title[de]\n" + goal + board, 3, 1, "the title is empty"},
        {"robotsim challenge 1\n" + goal + board, 4, 1, "no title"},
        {kHead + goal, 4, 1, "no boards"},
        {kHead + "title Again\n", 3, 1, "'title' is given twice; the first is on line 2"},
        {kHead + "colour red\n", 3, 1, "'colour' is no setting"},
        {kHead + " goal clean\n", 3, 1, "starts at the beginning"},
        {kHead + "goal tidy\n", 3, 6, "'tidy' is no goal"},
        {kHead + "goal\n", 3, 1, "goal NAME"},
        {kHead + "goal clean\ngoal clean\n", 4, 6, "given twice"},
        {kHead + "goal clean now\n", 3, 1, "'goal clean'"},
        {kHead + "goal ends-at 2\n", 3, 1, "ends-at COLUMN ROW"},
        {kHead + "goal ends-at 2 x\n", 3, 16, "the row is a whole number from 0 to 29, not 'x'"},
        {kHead + "goal ends-at 5 0\n" + board, 3, 1, "outside the board of line 4"},
        {kHead + "goal facing up\n", 3, 13, "'up' is not a heading"},
        {kHead + "goal max-steps 0\n", 3, 16, "from 1 to 10000000"},
        {kHead + "step-limit 10000001\n", 3, 12, "the step limit"},
        {kHead + "step-limit 5\nmedian-steps 9\n" + goal + board, 4, 1, "above the step limit"},
        {kHead + "task tab\there\n", 3, 9, "a stray character"},
        {kHead + "board /etc/room.board\n", 3, 7, "is not such a name"},
        {kHead + "board ../room.board\n", 3, 7, "is not such a name"},
        {kHead + "board room.txt\n", 3, 7, "is not such a name"},
        {kHead + "board gone.board\n", 3, 7, "the board file 'gone.board' cannot be opened"},
        {kHead + "board rooms/bad.board\n", 3, 7,
         "the board file 'rooms/bad.board' cannot be read: at its line 3, column 7, the robot's "
         "column 9"},
        {kHead + "board rooms/crashed.board\n", 3, 7,
         "the board file 'rooms/crashed.board' has no robot on it ('robot none'), so every "
         "program would crash at its first step"},
        {kHead + "board\n" + kCrashed.substr(17) + "end\n", 3, 1,
         "the board drawn here has no robot on it"},
        {kHead + "generate 15 9 24\n", 3, 1, "seeds FIRST to LAST"},
        {kHead + "generate 31 9 24 seeds 1 to 2\n", 3, 10,
         "columns is a whole number from 2 to 30"},
        {kHead + "generate 15 9 24 seeds 9 to 2\n", 3, 29, "the last seed is below the first"},
        {kHead + "generate 15 9 24 seeds 0 to 100000\n", 3, 1, "at most 100000 boards"},
        {kHead + "board\nsize 3 2\nrobot 0 0 east\n+---+---+---+\n|   |   x   |\n" +
             "+---+---+---+\n|           |\n+---+---+---+\nend\n",
         7, 9, "a wall is written '|'"},
        {kHead + "board\nsize 3 2\n", 3, 1, "no line 'end'"},
        {kHead + "board\nsize 3 2\nend\n", 5, 1, "the robot's place"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.Text);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const ChallengeFileError& error) {
            EXPECT_EQ(error.FileLine(), c.Line) << c.Text << error.what();
            EXPECT_EQ(error.FileColumn(), c.Column) << c.Text << error.what();
            EXPECT_NE(error.Reason().find(c.Reason), std::string::npos) << error.what();
        }
    }
}

TEST(ChallengeFileTest, RefusesAFileOverItsCapacity) {
    const std::string text = kHead + "goal clean\n" + std::string(kChallengeFileCapacity, '#');
    EXPECT_THROW(Read(text), ChallengeFileError);
}

TEST(ChallengeFileTest, AWrittenFileReadsAndWritesBackToTheSameBytes) {
    const std::string text =
        "robotsim challenge 1\n"
        "title Stop where you started\n"
        "task Walk about, then come back.\n"
        "task\n"
        "task Any start will do.\n"
        "title[de] Halte, wo du angefangen hast\n"
        "task[de] Geh umher und komm dann zurück.\n"
        "task[pt-br] Ande e volte.\n"
        "goal halts\n"
        "goal ends-at start\n"
        "goal max-steps 400\n"
        "step-limit 5000\n"
        "median-steps 300\n"
        "board room.board\n"
        "board\n" +
        WriteBoardBody(ReadBoardText(kRoom)) +
        "end\n"
        "generate 6 5 3 seeds 7 to 9\n";
    EXPECT_EQ(WriteChallengeText(Read(text)), text);
}

// A class reads the challenge in its own language: a title and task given for it, else for
// its language alone, else the plain ones, the title and the task each on their own.
TEST(ChallengeFileTest, GivesTheTitleAndTaskInTheLearnersLanguage) {
    const Challenge challenge =
        Read(kHead +
             "task Clean every cell.\ntitle[de] Mach es sauber\ntask[de] Reinige jede Zelle.\n"
             "task[de]\ntask[de] Dann halte an.\ntask[PT-BR] Limpe tudo.\n"
             "title[fr] Nettoie-la\ngoal clean\nboard room.board\n");
    struct Case {
        std::string Language;
        std::string Title;
        std::vector<std::string> Task;
    };
    const std::vector<std::string> plain = {"Clean every cell."};
    const std::vector<Case> cases = {
        {"de", "Mach es sauber", {"Reinige jede Zelle.", "", "Dann halte an."}},
        {"de_AT.UTF-8", "Mach es sauber", {"Reinige jede Zelle.", "", "Dann halte an."}},
        {"pt-BR", "Clean it", {"Limpe tudo."}},
        {"pt_PT", "Clean it", plain},
        {"fr-FR", "Nettoie-la", plain},
        {"en_GB", "Clean it", plain},
        {"", "Clean it", plain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(challenge.TitleIn(c.Language), c.Title) << c.Language;
        EXPECT_EQ(challenge.TaskIn(c.Language), c.Task) << c.Language;
    }
    EXPECT_EQ(Read(WriteChallengeText(challenge)), challenge);
}

TEST(ChallengeFileTest, LoadsBoardFilesFromItsOwnFolder) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "robotsim-challenge-test";
    std::filesystem::create_directories(folder / "rooms");
    std::ofstream(folder / "rooms" / "small.board") << kRoom;
    std::ofstream(folder / "task.challenge") << kHead << "goal clean\nboard rooms/small.board\n";
    const Challenge challenge = LoadChallengeFile((folder / "task.challenge").string());
    EXPECT_EQ(std::get<NamedBoard>(challenge.Boards[0]).Board, ReadBoardText(kRoom));
    EXPECT_THROW(LoadChallengeFile((folder / "none.challenge").string()), FileError);

    // A link to a board in the folder is read; one that leads out of it is refused, as a name
    // that leaves it is.
    std::filesystem::create_directories(folder.parent_path() / "robotsim-challenge-outside");
    std::ofstream(folder.parent_path() / "robotsim-challenge-outside" / "far.board") << kRoom;
    std::filesystem::remove(folder / "near.board");
    std::filesystem::remove(folder / "far.board");
    std::filesystem::create_symlink("rooms/small.board", folder / "near.board");
    std::filesystem::create_symlink("../robotsim-challenge-outside/far.board",
                                    folder / "far.board");
    std::ofstream(folder / "linked.challenge") << kHead << "goal clean\nboard near.board\n";
    EXPECT_EQ(
        std::get<NamedBoard>(LoadChallengeFile((folder / "linked.challenge").string()).Boards[0])
            .Board,
        ReadBoardText(kRoom));
    std::ofstream(folder / "out.challenge") << kHead << "goal clean\nboard far.board\n";
    try {
        LoadChallengeFile((folder / "out.challenge").string());
        ADD_FAILURE() << "a board outside the folder was read";
    } catch (const ChallengeFileError& error) {
        EXPECT_EQ(error.Reason(),
                  "the board file 'far.board' leads outside the challenge's folder");
    }
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(folder.parent_path() / "robotsim-challenge-outside");
}

TEST(ChallengeFileTest, TellsBoardNamesThatStayInTheFolder) {
    for (const char* name : {"a.board", "rooms/a.board", "my room.board", "x/y/z.board"})
        EXPECT_TRUE(IsChallengeBoardName(name)) << name;
    for (const char* name : {"", ".board", "/a.board", "../a.board", "x/../../a.board",
                             "x//a.board", "./a.board", "a.txt", "x\\..\\a.board", "rooms/"})
        EXPECT_FALSE(IsChallengeBoardName(name)) << name;
}

}  // namespace
}  // namespace robotsim
