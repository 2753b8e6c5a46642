#include "runner/runner_main.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/random_source.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

class RunnerMainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("runner-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return RunnerMain(args, out, err, false);
    }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RunnerMainTest, RunsAProgramFileAndPrintsOneLinePerBoard) {
    const std::string program = Write("p.txt", "00Turn\r\n01Clean\r\n");
    EXPECT_EQ(Run({program, "--seed", "42"}), kExitDone);
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 2u);
    std::istringstream row(lines[1]);
    std::string seed, outcome;
    int steps = 0;
    row >> seed >> outcome >> steps;
    EXPECT_EQ(seed, "42");
    EXPECT_EQ(outcome, "halted");
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(err.str(), "");
}

TEST_F(RunnerMainTest, WithoutASeedUsesTheClockAndPrintsIt) {
    const std::string program = Write("p.txt", "00Turn\n");
    const std::uint32_t before = CalendarSeconds();
    ASSERT_EQ(Run({program, "--format", "csv"}), kExitDone);
    const std::uint32_t after = CalendarSeconds();
    const std::string row = OutLines().at(1);
    const auto seed = static_cast<std::uint32_t>(std::stoul(row.substr(0, row.find(','))));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

TEST_F(RunnerMainTest, CsvHasOneFieldPerColumnAndASummaryForBatches) {
    const std::string program = Write("p.txt", "00Turn\n01Can(x,1)\n");
    ASSERT_EQ(Run({program, "--seed", "1", "--boards", "3", "--format", "csv"}), kExitDone);
    const auto lines = OutLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "seed,outcome,steps,simulated_ms,marked,reachable,cells,message");
    EXPECT_EQ(lines[1].substr(0, 14), "1,error,2,100,");
    EXPECT_EQ(lines[3].substr(0, 2), "3,");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].substr(0, 16), "boards,cleaned,c");
    EXPECT_EQ(lines[6].substr(lines[6].rfind(',', lines[6].size() - 3)), ",0,3");
}

TEST_F(RunnerMainTest, JsonParsesAndCarriesTheTrace) {
    const std::string program = Write("p.txt", "00Turn\n01Go(1,2)\n02Can(-1,-1)\n");
    ASSERT_EQ(Run({program, "--seed", "3", "--boards", "2", "--format", "json", "--trace", "--cols",
                   "2", "--rows", "2", "--borders", "1"}),
              kExitDone);
    const auto json = nlohmann::json::parse(out.str());
    ASSERT_EQ(json["boards"].size(), 2u);
    const auto& board = json["boards"][0];
    EXPECT_EQ(board["seed"], 3);
    EXPECT_EQ(board["cells"], 4);
    EXPECT_GE(board["trace"].size(), 1u);
    EXPECT_EQ(board["trace"][0]["instruction"], "Turn");
    EXPECT_EQ(json["boards"][1]["seed"], 4);
    EXPECT_EQ(json["summary"]["boards"], 2);
    EXPECT_EQ(json["summary"]["errors"], 0);
}

TEST_F(RunnerMainTest, JsonEscapesAnyProgramText) {
    const std::string program = Write("p.txt", "00\"q\\\t\xe9\x01\n01Can(-1,-1)\n");
    ASSERT_EQ(Run({program, "--seed", "3", "--format", "json", "--trace"}), kExitDone);
    const auto json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["boards"][0]["trace"][0]["instruction"], "\"q\\\t\u00e9\u0001");
}

TEST_F(RunnerMainTest, TextTraceShowsEveryStep) {
    const std::string program = Write("p.txt", "00Turn\n01Can(-1,-1)\n");
    ASSERT_EQ(Run({program, "--seed", "5", "--trace"}), kExitDone);
    const auto lines = OutLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "seed 5");
    EXPECT_EQ(lines[1].substr(0, 24), "step    slot  instructio");
    EXPECT_EQ(lines[2].substr(0, 20), "1       0     Turn  ");
    EXPECT_EQ(lines[3].substr(0, 24), "2       1     Can(-1,-1)");
}

TEST_F(RunnerMainTest, WritesTheFinalPicture) {
    const std::string program = Write("p.txt", "00Clean\n");
    const std::string png = (folder / "board.png").string();
    ASSERT_EQ(Run({program, "--seed", "5", "--png", png}), kExitDone);
    std::ifstream file(png, std::ios::binary);
    std::string head(8, '\0');
    file.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(RunnerMainTest, ReportsBadFilesWithExitCodeOne) {
    struct Bad {
        std::string file;
        std::string message;
    };
    const std::string missing = (folder / "missing.txt").string();
    const std::string badSlot = Write("bad.txt", "00Go\n5Go\n");
    const std::string negative = Write("neg.txt", "-1Go\n");
    const std::string big = Write("big.txt", std::string(1024 * 1024 + 1, 'x'));
    for (const Bad& bad :
         {Bad{missing, missing + ": Cannot open file " + missing},
          Bad{folder.string(), folder.string() + ": Cannot open file " + folder.string()},
          Bad{badSlot, badSlot + ": '5G' is not a valid integer value"},
          Bad{negative, negative + ": Slot number -1 in line '-1Go' is outside 00 to 99"},
          Bad{big, big + ": Text exceeds memo capacity"}}) {
        EXPECT_EQ(Run({bad.file, "--seed", "1"}), kExitFailed) << bad.file;
        EXPECT_EQ(err.str(), "robotsim-run: " + bad.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(RunnerMainTest, ReportsBadArgumentsWithExitCodeTwo) {
    EXPECT_EQ(Run({"--cols", "1"}), kExitUsage);
    EXPECT_EQ(err.str(),
              "robotsim-run: --cols needs a whole number from 2 to 30, not '1'\n"
              "Try 'robotsim-run --help'.\n");
    EXPECT_EQ(Run({}), kExitUsage);
    EXPECT_EQ(Run({"--help"}), kExitDone);
    EXPECT_NE(out.str().find("Usage: robotsim-run PROGRAM.txt"), std::string::npos);
}

TEST_F(RunnerMainTest, WritesNothingWhereThePictureCannotGo) {
    const std::string program = Write("p.txt", "00Clean\n");
    const std::string png = (folder / "no-such-folder" / "board.png").string();
    EXPECT_EQ(Run({program, "--seed", "5", "--png", png}), kExitFailed);
    EXPECT_EQ(err.str(), "robotsim-run: Cannot write file " + png + "\n");
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(Run({(folder / "missing.txt").string(), "--png", (folder / "b.png").string()}),
              kExitFailed);
    EXPECT_FALSE(fs::exists(folder / "b.png"));
}

}  // namespace
}  // namespace robotsim
