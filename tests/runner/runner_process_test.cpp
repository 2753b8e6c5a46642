// robotsim-run as its own process, for what only a process shows: signals, a full disk, a
// closed pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace robotsim {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RunnerProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("runner-process-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Starts the runner with standard output and error going to the given files (error to
    // the test's folder when none is named).
    pid_t Start(const std::vector<std::string>& args, const std::string& out,
                std::string err = {}) {
        std::vector<std::string> argv{ROBOTSIM_RUNNER};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (err.empty())
            err = (folder / "err").string();
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static int ExitCode(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    // Looks again and again until what the test waits for has come. The limit only stops a
    // test whose process hangs: a sanitizer build on a busy machine may take many seconds.
    static bool WaitUntil(const std::function<bool()>& come) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!come()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Waits until the file has at least lines lines.
    static bool WaitForLines(const fs::path& path, std::size_t lines) {
        return WaitUntil([&] { return Lines(Read(path)).size() >= lines; });
    }
    // Waits until the process catches the signal: its handlers are installed.
    static bool WaitUntilCatching(pid_t pid, int signal) {
        return WaitUntil([&] {
            std::ifstream status("/proc/" + std::to_string(pid) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("SigCgt:", 0) == 0)
                    return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
            }
            return false;
        });
    }
    std::string Program(const char* name) const {
        return std::string(ROBOTSIM_PROGRAMS) + "/" + name;
    }

    fs::path folder;
};

// Boards of a wall follower that runs to its step limit take a while each (without the loop
// check, which would end each at its first round).
const std::vector<std::string> kLongBatch{
    "--boards", "1000", "--seed", "1", "--max-steps", "2000000", "--jobs", "2", "--no-loop-check"};

TEST_F(RunnerProcessTest, SigintWritesTheBoardsFinishedTheInterruptedOneAndTheSummary) {
    const fs::path out = folder / "out.csv";
    std::vector<std::string> args{Program("prog2.txt"), "--format", "csv"};
    args.insert(args.end(), kLongBatch.begin(), kLongBatch.end());
    const pid_t pid = Start(args, out.string());
    ASSERT_TRUE(WaitForLines(out, 3)) << Read(folder / "err");
    kill(pid, SIGINT);
    EXPECT_EQ(ExitCode(pid), 130);

    const auto rows = Lines(Read(out));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(0, 13), "seed,outcome,");
    int interrupted = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].substr(0, rows[i].find(',')), std::to_string(i)) << "seeds in order";
        // Two threads: a board may finish while the one before it is stopped.
        if (rows[i].find(",interrupted,") != std::string::npos) {
            ++interrupted;
        } else {
            EXPECT_NE(rows[i].find(",step limit,"), std::string::npos) << rows[i];
        }
    }
    EXPECT_GE(interrupted, 1);
    EXPECT_LE(interrupted, 2);  // at most one a thread, the boards in progress
    const auto summary = Lines(Read(folder / "err"));
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[1].substr(0, summary[1].find(',')), std::to_string(rows.size() - 1));
    EXPECT_EQ(summary[1].substr(summary[1].rfind(',') + 1), std::to_string(interrupted));
}

// A process's endless output read to its end through a FIFO on a thread of its own, keeping
// only the number of lines and the last two, so that neither the disk nor memory fills.
class OutputTail {
  public:
    explicit OutputTail(const fs::path& fifo) : fifo_(fifo) {
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        reader_ = std::thread([this] { ReadToEnd(); });
    }
    ~OutputTail() {
        if (reader_.joinable())
            reader_.join();
    }
    std::size_t Lines() const { return lines_.load(); }
    // The last two lines, once the writer has closed its end.
    std::vector<std::string> Last() {
        if (reader_.joinable())
            reader_.join();
        return {previous_, last_};
    }

  private:
    void ReadToEnd() {
        std::ifstream in(fifo_, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            previous_ = std::move(last_);
            last_ = std::move(line);
            ++lines_;
        }
    }

    fs::path fifo_;
    std::atomic<std::size_t> lines_{0};
    std::string previous_;
    std::string last_;
    std::thread reader_;
};

TEST_F(RunnerProcessTest, SigtermStopsAOneBoardRunAtTheNextStep) {
    // The trace shows the run under way: a signal caught before the board began would stop a
    // run that had no board to stop yet.
    OutputTail out(folder / "out");
    const pid_t pid = Start({Program("prog2.txt"), "--seed", "3", "--max-steps", "1000000000000",
                             "--no-loop-check", "--trace"},
                            (folder / "out").string());
    ASSERT_TRUE(WaitUntil([&] { return out.Lines() >= 3; })) << Read(folder / "err");
    ASSERT_TRUE(WaitUntilCatching(pid, SIGTERM));
    kill(pid, SIGTERM);
    EXPECT_EQ(ExitCode(pid), 143);
    const std::vector<std::string> last = out.Last();
    EXPECT_NE(last[0].find("outcome"), std::string::npos) << last[0];
    EXPECT_NE(last[1].find("interrupted"), std::string::npos) << last[1];
}

// An interrupted run's picture, animation and board would show the moment it was stopped:
// none is written, older files of those names stay, and the runner says so.
TEST_F(RunnerProcessTest, AnInterruptedRunWritesNoPictureAnimationOrBoard) {
    const std::vector<std::string> outputs{"--png", "--gif", "--save-board"};
    std::vector<std::string> args{Program("prog2.txt"), "--seed",        "3",
                                  "--max-steps",        "1000000000000", "--no-loop-check"};
    for (const std::string& option : outputs) {
        const fs::path file = folder / option.substr(2);
        std::ofstream(file) << "old";
        args.insert(args.end(), {option, file.string()});
    }
    const pid_t pid = Start(args, (folder / "out.txt").string());
    ASSERT_TRUE(WaitUntilCatching(pid, SIGTERM));
    kill(pid, SIGTERM);
    EXPECT_EQ(ExitCode(pid), 143);
    for (const std::string& option : outputs) {
        const fs::path file = folder / option.substr(2);
        EXPECT_EQ(Read(file), "old") << option;
        EXPECT_NE(
            Read(folder / "err").find("interrupted, so " + file.string() + " was not written"),
            std::string::npos)
            << Read(folder / "err");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 5) << "no temporary file is left";
}

TEST_F(RunnerProcessTest, AFullDiskOrAClosedPipeEndsWithExitCodeOne) {
    const pid_t full =
        Start({Program("prog3.txt"), "--boards", "3000", "--seed", "1", "--max-steps", "200"},
              "/dev/full");
    EXPECT_EQ(ExitCode(full), 1);
    EXPECT_EQ(Read(folder / "err"),
              "robotsim-run: cannot write the output: No space left on device\n");

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    ::close(pipe[0]);
    const std::string writeEnd = "/proc/self/fd/" + std::to_string(pipe[1]);
    const pid_t closed = Start(
        {Program("prog3.txt"), "--boards", "3000", "--seed", "1", "--max-steps", "200"}, writeEnd);
    ::close(pipe[1]);
    EXPECT_EQ(ExitCode(closed), 1);
    EXPECT_EQ(Read(folder / "err"), "robotsim-run: cannot write the output: Broken pipe\n");

    // A CSV summary goes to standard error; a full one can say nothing, but the exit code.
    const pid_t summary = Start({Program("prog3.txt"), "--boards", "3", "--seed", "1",
                                 "--max-steps", "200", "--format", "csv"},
                                (folder / "boards.csv").string(), "/dev/full");
    EXPECT_EQ(ExitCode(summary), 1);
    // The checker's findings to a full disk say why, as the runs do.
    const pid_t check = Start({"--check", Program("prog3.txt")}, "/dev/full");
    EXPECT_EQ(ExitCode(check), 0);
    const std::string typo = (folder / "typo.txt").string();
    std::ofstream(typo) << "00go\n";
    const pid_t findings = Start({"--check", typo}, "/dev/full");
    EXPECT_EQ(ExitCode(findings), 1);
    EXPECT_EQ(Read(folder / "err"),
              "robotsim-run: cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace robotsim
