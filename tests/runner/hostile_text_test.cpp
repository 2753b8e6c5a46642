// Hand-ins whose names and texts try to mislead or harm the teacher who grades them: through
// every output format and the report, what reaches the terminal, the spreadsheet and the page
// is shown as it is and cannot act.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/display_width.h"
#include "runner/runner_fixture.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

const fs::path kCourse = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";

const std::string kRightToLeft = "\xE2\x80\xAE";  // U+202E
const std::string kZeroWidth = "\xE2\x80\x8B";    // U+200B
const std::string kCsi = "\xC2\x9B";              // U+009B

// The learners' names, each graded; look-alikes of "Ada" among them.
const std::vector<std::string> kNames = {
    "Ada",
    "A" + kZeroWidth + "da",
    kRightToLeft + "adA",
    "Ada\xC2\xAD",  // a soft hyphen
    "=HYPERLINK(\"http://x.example\",\"click me\")",
    "@SUM(A1)",
    "+1",
    "-1",
    kCsi + "2J",
    "محمد",
    "李小龍",
};

// What must never reach a terminal or a spreadsheet raw.
const std::vector<std::string> kRaw = {"\x1B",
                                       "\x07",
                                       std::string(1, '\0'),
                                       "\x7F",
                                       kCsi,
                                       kRightToLeft,
                                       kZeroWidth,
                                       "\xC2\xAD",
                                       "\x9B"
                                       "2J"};

std::string HandIn(const std::string& name, const std::string& program) {
    return "robotsim hand-in 1\ncourse First steps\ncourse-hash 7c9dd2b707eddbe0\nname " + name +
           "\nlesson walk.challenge\ntries 2\nfailures 1\nhints 0\npassed yes\nprogram " + program +
           "\n";
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            rows.back().push_back(std::exchange(cell, {}));
        } else if (!quoted && c == '\n') {
            rows.back().push_back(std::exchange(cell, {}));
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    rows.pop_back();
    return rows;
}

class HostileTextTest : public testing::RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        for (const char* file :
             {"first-steps.course", "walk.challenge", "corridor.challenge", "corridor.board"})
            fs::copy_file(kCourse / file, folder / file);
        fs::create_directories(folder / "in");
        for (std::size_t n = 0; n < kNames.size(); ++n)
            Write("in/" + std::to_string(n) + ".hand-in", HandIn(kNames[n], "00CanGo(00,-1)"));
        // A program whose text would clear the screen, shown back in the reason it fails.
        Write("in/x.hand-in", HandIn("Xu", "00Can(\x1B]0;x\x07\x1B[2J,1)"));
        // A file named to set the terminal's title, a count past the most, another course.
        Write("in/\x1B]0;owned\x07\x1B[2J.hand-in", "robotsim hand-in 1\n");
        std::string big = HandIn("Big", "00Go");
        Write("in/big.hand-in", big.replace(big.find("tries 2"), 7, "tries 2147483647"));
        // A failing program whose likely mistake is named below the text table with its
        // learner's name; and predictions claimed past the most.
        Write("in/mo.hand-in",
              HandIn(kRightToLeft + "Mo" + kCsi + "2J", "00Go\nprogram 01Can(00,00)"));
        std::string claims = HandIn("Pat", "00Go");
        Write("in/pat.hand-in",
              claims.replace(claims.find("tries 2"), 7, "tries 2\npredictions-right 2147483647"));
        Write("in/other.hand-in", "robotsim hand-in 1\ncourse First steps" + kCsi +
                                      "\x1B[2J\ncourse-hash "
                                      "0000000000000000\nname Cy\n");
    }

    int Grade(const std::string& format, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--course",   (folder / "first-steps.course").string(),
                                      "--hand-ins", (folder / "in").string(),
                                      "--format",   format};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

TEST_F(HostileTextTest, NothingRawReachesTheTerminalInAnyFormat) {
    for (const char* format : {"text", "csv", "json", "jsonl"}) {
        Grade(format);
        const std::string both = out.str() + err.str();
        for (const std::string& raw : kRaw)
            EXPECT_EQ(both.find(raw), std::string::npos)
                << format << ": " << ::testing::PrintToString(raw);
        EXPECT_NE(err.str().find("\\x1B]0;owned\\x07\\x1B[2J.hand-in"), std::string::npos)
            << format << err.str();
        EXPECT_NE(err.str().find("from 0 to 1000000, not '2147483647'"), std::string::npos)
            << format << err.str();
        EXPECT_NE(err.str().find("the right predictions is a whole number from 0 to 1000000"),
                  std::string::npos)
            << format << err.str();
    }
    Grade("text");
    EXPECT_NE(out.str().find("Mo\\u009B2J, walk.challenge: likely mistake go-without-looking: "),
              std::string::npos)
        << out.str();
}

TEST_F(HostileTextTest, EveryCsvCellIsSafeInASpreadsheet) {
    Grade("csv");
    const std::vector<std::vector<std::string>> rows = CsvRows(out.str());
    ASSERT_GT(rows.size(), kNames.size());
    std::set<std::string> learners;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), rows.front().size()) << out.str();
        for (const std::string& cell : row) {
            EXPECT_TRUE(cell.empty() ||
                        std::string("=+-@\t\r").find(cell.front()) == std::string::npos)
                << cell;
        }
        learners.insert(row.front());
    }
    // A formula is kept as its text, after the quote that stops a spreadsheet running it.
    EXPECT_TRUE(learners.count("'" + kNames[4]));
    EXPECT_TRUE(learners.count("'-1"));
    // Numbers stay numbers: the counts and the steps are never quoted.
    EXPECT_NE(out.str().find(",passed,yes,2,0,"), std::string::npos) << out.str();
}

TEST_F(HostileTextTest, LookAlikeNamesCanBeToldApartInEveryFormAndTheReport) {
    const fs::path page = folder / "report.html";
    for (const char* format : {"text", "csv"}) {
        Grade(format, {"--report", page.string()});
        std::set<std::string> firstCells;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            firstCells.insert(line.substr(0, line.find_first_of(format[0] == 't' ? " " : ",")));
        for (const std::string& shown : {std::string("Ada"), std::string("A\\u200Bda"),
                                         std::string("\\u202EadA"), std::string("Ada\\u00AD")})
            EXPECT_TRUE(firstCells.count(shown)) << format << ": " << shown << '\n' << out.str();
    }
    std::ifstream in(page, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), {}};
    for (const std::string& raw : kRaw)
        EXPECT_EQ(html.find(raw), std::string::npos) << ::testing::PrintToString(raw);
    for (const char* shown : {">A&lt;U+200B&gt;da<", ">&lt;U+202E&gt;adA<", ">Ada&lt;U+00AD&gt;<",
                              ">&lt;U+009B&gt;2J<"})
        EXPECT_NE(html.find(shown), std::string::npos) << shown;

    // JSON keeps each name exactly, hidden characters written as escapes.
    Grade("json");
    std::set<std::string> names;
    const nlohmann::json document = nlohmann::json::parse(out.str());
    for (const auto& row : document["course"])
        names.insert(row["learner"].get<std::string>());
    for (const std::string& name : kNames)
        EXPECT_TRUE(names.count(name)) << ::testing::PrintToString(name);
    EXPECT_NE(out.str().find("\\u202eadA"), std::string::npos);
}

// Program files whose names and lines are hostile, through the checker and a class's grading
// in every format and the class's report.
TEST_F(HostileTextTest, ProgramNamesAndLinesAreShownAsTheyAreInEveryFormat) {
    // Named as a teacher names them, from the class's folder.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const std::vector<std::string> programs = {
        "=1+2.txt", "\x1B]0;x\x07" + kRightToLeft + "txt.exe", "nul.txt"};
    Write(programs[0], "00CanGo(00,-1)\n");
    Write(programs[1], "00Go\x1B[2J\n01Can(\x1B]0;x\x07,1)\n");
    Write(programs[2], std::string("00Can(00,\0"
                                   "3)\n",
                                   13));
    const fs::path page = folder / "class.html";
    for (const char* format : {"text", "csv", "json", "jsonl"}) {
        std::vector<std::string> check{"--check", "--format", format};
        check.insert(check.end(), programs.begin(), programs.end());
        Run(check);
        std::string both = out.str() + err.str();
        std::vector<std::string> grade{"--challenge", (folder / "walk.challenge").string(),
                                       "--format",    format,
                                       "--report",    page.string()};
        grade.insert(grade.end(), programs.begin(), programs.end());
        Run(grade);
        both += out.str() + err.str();
        for (const std::string& raw : kRaw)
            EXPECT_EQ(both.find(raw), std::string::npos)
                << format << ": " << ::testing::PrintToString(raw);
        if (std::string(format) == "csv") {
            const auto rows = CsvRows(out.str());
            ASSERT_EQ(rows.size(), 4u) << out.str();
            EXPECT_EQ(rows[1].front(), "'=1+2.txt");
        }
    }
    fs::current_path(before);
    std::ifstream in(page, std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(in), {}};
    for (const std::string& raw : kRaw)
        EXPECT_EQ(html.find(raw), std::string::npos) << ::testing::PrintToString(raw);
    EXPECT_NE(html.find("&lt;U+202E&gt;txt.exe"), std::string::npos);
}

// Every row's cells start at the header's columns, counted as a terminal shows them: wide
// characters take two, Arabic letters one.
TEST_F(HostileTextTest, TheTextTableIsAlignedByDisplayWidth) {
    Grade("text");
    std::istringstream lines(out.str());
    std::string header;
    std::getline(lines, header);
    const std::size_t lessonAt = DisplayWidth(header.substr(0, header.find("lesson")));
    const std::size_t resultAt = DisplayWidth(header.substr(0, header.find("result")));
    const std::size_t triesEnd = DisplayWidth(header.substr(0, header.find("tries") + 5));
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        // The table's rows, not the likely mistakes below it.
        if (line.find("walk.challenge") == std::string::npos ||
            line.find(": likely mistake ") != std::string::npos)
            continue;
        ++rows;
        EXPECT_EQ(DisplayWidth(line.substr(0, line.find("walk.challenge"))), lessonAt) << line;
        const std::size_t result = line.find_first_of("pf", line.find("walk.challenge") + 14);
        EXPECT_EQ(DisplayWidth(line.substr(0, result)), resultAt) << line;
        EXPECT_EQ(DisplayWidth(line.substr(0, line.find("yes") + 3 + 7)), triesEnd) << line;
    }
    EXPECT_EQ(rows, static_cast<int>(kNames.size()) + 2) << out.str();
}

}  // namespace
}  // namespace robotsim
