// The runner's traces and batch results for the shipped programs and a set of odd texts,
// byte for byte as recorded from an earlier build. Any change to how a step is decoded,
// dispatched or paced shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner/runner_main.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = ROBOTSIM_GOLDEN_DIR;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct GoldenRun {
    std::string suffix;  // of the recorded output
    std::vector<std::string> args;
};

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, RunsExactlyAsRecorded) {
    const fs::path program = kGolden / (GetParam() + ".txt");
    const GoldenRun runs[] = {
        {".seed1.trace", {"--seed", "1", "--max-steps", "150", "--trace"}},
        {".seed7.trace", {"--seed", "7", "--max-steps", "150", "--trace"}},
        {".batch", {"--seed", "1", "--boards", "30", "--max-steps", "5000"}},
    };
    for (const GoldenRun& run : runs) {
        std::vector<std::string> args{program.string()};
        args.insert(args.end(), run.args.begin(), run.args.end());
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunnerMain(args, out, err), kExitDone) << err.str();
        EXPECT_EQ(out.str(), Read(kGolden / (GetParam() + run.suffix))) << GetParam() << run.suffix;
    }
}

std::vector<std::string> Programs() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kGolden)) {
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenTest, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return info.param; });

// What the checker finds in the same programs, in each format, with the exit code that tells
// a script that something was found.
TEST(GoldenCheckTest, FindsAsRecorded) {
    // The file names as a learner gives them, in the folder they stand in.
    const fs::path before = fs::current_path();
    fs::current_path(kGolden);
    struct Back {
        const fs::path& To;
        ~Back() { fs::current_path(To); }
    } back{before};
    std::vector<std::string> args{"--check"};
    for (const std::string& name : Programs())
        args.push_back(name + ".txt");
    for (const char* format : {"text", "csv", "json"}) {
        std::vector<std::string> withFormat = args;
        withFormat.insert(withFormat.end(), {"--format", format});
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunnerMain(withFormat, out, err), 4) << err.str();
        EXPECT_EQ(out.str(), Read(kGolden / (std::string("check.") + format))) << format;
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunnerMain({"--check", "prog1.txt", "prog3.txt"}, out, err), kExitDone);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace robotsim
