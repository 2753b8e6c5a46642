// robotsim-run's inputs and outputs that are not what they seem: an output named by a symbolic
// link or a device, an input that is a FIFO, a program text with a NUL byte in it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner/runner_environment.h"
#include "runner/runner_fixture.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The outputs of a run on one board, each with what its file starts with. Every output of the
// runner is written by one function, which the runtime's tests try on each kind of file.
struct Output {
    const char* Option;
    std::string_view Start;
};
const Output kOutputs[] = {
    {"--png", "\x89PNG"},
    {"--gif", "GIF89a"},
    {"--save-board", "robotsim board 1"},
};

class RunnerFilesTest : public testing::RunnerFixture {
  protected:
    int RunWritingTo(const Output& output, const std::string& path) {
        const std::string program = Write("p.txt", "00Clean\n01CanGo(00,-1)\n");
        return Run({program, "--seed", "5", "--format", "csv", output.Option, path});
    }
};

// A link is followed: its target gets the new file, and the link stays a link, also one that
// leads to no file yet.
TEST_F(RunnerFilesTest, AnOutputNamedByALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directories(folder / "kept");
    for (const Output& output : kOutputs) {
        const fs::path target = folder / "kept" / "old";
        Write("kept/old", "an old file");
        const fs::path link = folder / "link";
        fs::remove(link);
        fs::create_symlink("kept/old", link);
        ASSERT_EQ(RunWritingTo(output, link.string()), kExitDone) << output.Option << err.str();
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << output.Option;
        EXPECT_TRUE(ReadFile(target).starts_with(output.Start)) << output.Option;

        const fs::path dangling = folder / "dangling";
        fs::remove(dangling);
        fs::remove(folder / "kept" / "new");
        fs::create_symlink("kept/new", dangling);
        ASSERT_EQ(RunWritingTo(output, dangling.string()), kExitDone) << output.Option;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling))) << output.Option;
        EXPECT_TRUE(ReadFile(folder / "kept" / "new").starts_with(output.Start)) << output.Option;
    }
}

// A device takes the bytes and stays a device. As root the test makes its own null device in
// its folder, so that a fault could never replace the system's.
TEST_F(RunnerFilesTest, AnOutputThatIsADeviceIsWrittenToAndStaysADevice) {
    fs::path device = "/dev/null";
    if (::geteuid() == 0) {
        device = folder / "null";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    for (const Output& output : kOutputs) {
        ASSERT_EQ(RunWritingTo(output, device.string()), kExitDone) << output.Option << err.str();
        struct stat info {};
        ASSERT_EQ(::stat(device.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << output.Option;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}),
              device.parent_path() == folder ? 2 : 1)
        << "no temporary file is left beside it";
}

// A FIFO is refused at once, whoever writes to it or not: as the program, the board, or a
// challenge's board file.
TEST_F(RunnerFilesTest, AnInputThatIsAFifoIsRefusedWithoutWaitingOnIt) {
    const fs::path fifo = folder / "in.board";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string refused = fifo.string() + ": " + fifo.string() + " is not a regular file\n";
    const std::string program = Write("p.txt", "00Turn\n");
    EXPECT_EQ(Run({fifo.string(), "--seed", "1"}), kExitFailed);
    EXPECT_EQ(err.str(), "robotsim-run: " + refused);
    EXPECT_EQ(Run({program, "--board", fifo.string()}), kExitFailed);
    EXPECT_EQ(err.str(), "robotsim-run: " + refused);
    const std::string challenge =
        Write("task.challenge", "robotsim challenge 1\ntitle T\ngoal halts\nboard in.board\n");
    EXPECT_EQ(Run({"--challenge", challenge, program}), kExitFailed);
    EXPECT_EQ(err.str(), challenge + ":4:7: " + fifo.string() + " is not a regular file\n");
}

// A NUL byte in a program is shown as \0 wherever the text comes back in a message: the load
// error, a board's message, the checker's finding.
TEST_F(RunnerFilesTest, ANulByteIsShownInTheMessageAndCutsNothingShort) {
    const std::string slot = Write("n.txt", std::string("0\0Go\n", 5));
    EXPECT_EQ(Run({slot, "--seed", "1"}), kExitFailed);
    EXPECT_EQ(err.str(), slot + ":1: '0\\0' is not a valid integer value\n");

    const std::string target = Write("t.txt", std::string("00Can(00,\0003)\n", 13));
    EXPECT_EQ(Run({target, "--seed", "1", "--format", "csv"}), kExitDone);
    EXPECT_NE(out.str().find("'\\03' is not a valid integer value"), std::string::npos)
        << out.str();
    EXPECT_EQ(Run({"--check", target}), kExitFindings);
    EXPECT_NE(out.str().find("'\\03' is not a valid integer value"), std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace robotsim
