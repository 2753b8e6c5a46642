// The runner's traces and batch results for the shipped programs and a set of odd texts,
// byte for byte as recorded from an earlier build. Any change to how a step is decoded,
// dispatched or paced shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// The bytes of a data: address's Base64, as a browser saves them.
std::string DecodeBase64(const std::string& text) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t digit = alphabet.find(c);
        if (digit == std::string::npos)
            break;  // the padding
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return bytes;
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

// A course's hand-ins graded again, in each format: a learner's lesson passed, one failed that
// its hand-in says was passed, one without a program, and hand-ins not graded with their
// reasons; and the course's lessons checked for weak programs that pass them.
class GoldenCourseTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::current_path(kGolden / "course"); }
    void TearDown() override { fs::current_path(before_); }

  private:
    fs::path before_ = fs::current_path();
};

TEST_F(GoldenCourseTest, GradesTheHandInsAsRecorded) {
    for (const char* format : {"text", "csv", "json", "jsonl"}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunnerMain({"--course", "first-steps.course", "--hand-ins", ".", "mine.progress",
                              "--format", format},
                             out, err),
                  kExitChallengeFailed);
        EXPECT_EQ(out.str(), Read(std::string("graded.") + format)) << format;
        EXPECT_EQ(err.str(), Read("graded.stderr")) << format;
    }
    {
        // With no temporary folder to set the likely mistakes aside in, the text is the same.
        const char* before = std::getenv("TMPDIR");
        const std::string kept = before ? before : "";
        ::setenv("TMPDIR", "/nonexistent/robotsim", 1);
        std::ostringstream out;
        std::ostringstream err;
        RunnerMain({"--course", "first-steps.course", "--hand-ins", ".", "mine.progress"}, out,
                   err);
        before ? ::setenv("TMPDIR", kept.c_str(), 1) : ::unsetenv("TMPDIR");
        EXPECT_EQ(out.str(), Read("graded.text"));
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunnerMain({"--course", "first-steps.course", "--self-check"}, out, err), 4);
    EXPECT_EQ(out.str(), Read("self-check.text"));
}

// Every link of the teacher's page leads to a place on it, and each learner's lesson links to
// the learner's program in its lesson's class.
TEST_F(GoldenCourseTest, ReportLinksEachLessonOfEachLearnerToItsProgram) {
    const fs::path page = fs::temp_directory_path() / "robotsim-golden-course-report.html";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        RunnerMain({"--course", "first-steps.course", "--hand-ins", ".", "--report", page.string()},
                   out, err),
        kExitChallengeFailed);
    const std::string html = Read(page);
    fs::remove(page);
    EXPECT_NE(html.find("<h1>Course report: First steps</h1>"), std::string::npos);
    EXPECT_NE(html.find("4 hand-ins of 2 lessons: 1 passed every lesson."), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#l1-program-2\">failed</a></span><br><span "
                        "class=\"differs\">the hand-in says passed</span>"),
              std::string::npos);
    // Dee's and Cy's hand-ins, of an earlier version, are graded with their notes: Dee's names
    // the lesson changed since, Cy's gives no lesson's version.
    EXPECT_NE(html.find(">Dee<br><small class=\"note\">handed in for an earlier version; lesson "
                        "'walk.challenge' has changed since</small>"),
              std::string::npos);
    EXPECT_NE(html.find(">Cy<br><small class=\"note\">handed in for an earlier version of the "
                        "course: graded on today's lessons"),
              std::string::npos);
    EXPECT_NE(html.find("<span class=\"differs\">the lesson 'walk.challenge' is passed, "
                        "yet none of its tries passed, so what it says of the lesson is not taken"),
              std::string::npos);
    // Each lesson's failing programs in clusters by their likely mistake, a sample linked; and
    // the predictions the hand-in claims, shown as its claims.
    EXPECT_NE(html.find("<section id=\"l1-mistakes\"><h3>Likely mistakes</h3>\n<ul "
                        "class=\"mistakes\"><li data-mistake=\"go-without-looking\">1 of 4: "
                        "stepped without looking; for example <a href=\"#l1-program-2\">Bob</a>"),
              std::string::npos);
    EXPECT_NE(html.find("predictions, as the hand-in says: 1 right, 2 wrong"), std::string::npos);
    std::size_t links = 0;
    for (std::size_t at = html.find("href=\"#"); at != std::string::npos;
         at = html.find("href=\"#", at + 1)) {
        const std::size_t start = at + 7;
        const std::string id = html.substr(start, html.find('"', start) - start);
        EXPECT_NE(html.find("id=\"" + id + "\""), std::string::npos) << id;
        ++links;
    }
    EXPECT_GE(links, 7u);
}

// A hand-in's program is no file of the teacher's: the page offers it to save beside the
// smallest failing board, and the command it gives fails again on them.
TEST_F(GoldenCourseTest, ReportsSmallestFailingBoardRunsAgainWithTheProgramItOffers) {
    const fs::path folder = fs::temp_directory_path() / "robotsim-golden-course-smallest";
    fs::create_directories(folder);
    std::ostringstream out;
    std::ostringstream err;
    RunnerMain({"--course", "first-steps.course", "--hand-ins", ".", "--report",
                (folder / "course.html").string()},
               out, err);
    const std::string html = Read(folder / "course.html");
    const auto saved = [&](const std::string& name) {
        const std::string link = "<a download=\"" + name + "\" href=\"data:text/plain;base64,";
        const std::size_t at = html.find(link);
        EXPECT_NE(at, std::string::npos) << name;
        const std::size_t start = at + link.size();
        std::ofstream(folder / name, std::ios::binary)
            << DecodeBase64(html.substr(start, html.find('"', start) - start));
    };
    saved("l1-smallest-2.board");
    saved("l1-program-2.txt");
    EXPECT_NE(html.find("robotsim-run --board l1-smallest-2.board --seed 1 --max-steps 200 "
                        "l1-program-2.txt"),
              std::string::npos);
    std::ostringstream again;
    EXPECT_EQ(
        RunnerMain({(folder / "l1-program-2.txt").string(), "--board",
                    (folder / "l1-smallest-2.board").string(), "--seed", "1", "--max-steps", "200"},
                   again, err),
        kExitDone);
    EXPECT_NE(again.str().find("crashed"), std::string::npos) << again.str();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace robotsim
