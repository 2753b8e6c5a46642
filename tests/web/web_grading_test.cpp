#include "web_grading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner/runner_main.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The page's grading of hand-ins makes the runner's page, byte for byte, from the same files.
TEST(WebGradingTest, MakesTheRunnersCoursePageFromTheTextsItIsGiven) {
    const fs::path folder = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    std::vector<std::string> files;
    for (const char* name : {"walk.challenge", "corridor.challenge", "corridor.board"})
        files.insert(files.end(), {name, Read(folder / name)});
    std::vector<std::string> handIns;
    for (const char* name : {"ada.hand-in", "bob.hand-in", "old.hand-in", "dee.hand-in"})
        handIns.insert(handIns.end(), {name, Read(folder / name)});
    std::int64_t told = 0;
    const WebGrading grading = GradeHandInsPage(
        "first-steps.course", Read(folder / "first-steps.course"), files, handIns,
        [&](std::int64_t done, std::int64_t boards) {
            EXPECT_EQ(done, told + 1);
            EXPECT_EQ(boards, 17);  // four boards of walking four times, one corridor
            told = done;
        });
    ASSERT_EQ(grading.Error, "");
    EXPECT_EQ(told, 17);
    // The lesson changed since an earlier version is named on the page as in the runner's.
    EXPECT_NE(grading.Page.find("lesson 'walk.challenge' has changed since"), std::string::npos);

    const fs::path page = fs::temp_directory_path() / "robotsim-web-grading-test.html";
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::ostringstream out;
    std::ostringstream err;
    RunnerMain({"--course", "first-steps.course", "--hand-ins", "ada.hand-in", "bob.hand-in",
                "old.hand-in", "dee.hand-in", "--report", page.string()},
               out, err);
    fs::current_path(before);
    EXPECT_EQ(grading.Page, Read(page));
    fs::remove(page);
}

// What a hand-in says is text on the teacher's page, never markup: its name and its program.
TEST(WebGradingTest, KeepsANameAndAProgramAsText) {
    const fs::path folder = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    std::vector<std::string> files;
    for (const char* name : {"walk.challenge", "corridor.challenge", "corridor.board"})
        files.insert(files.end(), {name, Read(folder / name)});
    std::string handIn = Read(folder / "bob.hand-in");
    handIn.replace(handIn.find("name Bob"), 8, "name <script>alert(1)</script>");
    handIn.replace(handIn.find("program 01Can(00,00)"), 20,
                   "program 01<img src=x onerror=alert(1)>");
    const WebGrading grading =
        GradeHandInsPage("first-steps.course", Read(folder / "first-steps.course"), files,
                         {"bob.hand-in", handIn}, nullptr);
    ASSERT_EQ(grading.Error, "");
    EXPECT_EQ(grading.Page.find("<script"), std::string::npos);
    EXPECT_EQ(grading.Page.find("<img src=x"), std::string::npos);
    EXPECT_NE(grading.Page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(grading.Page.find("01&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

// A class above a few hundred learners gets a folded page, the same from the page (its
// hand-ins given a group at a time) and the runner: no class tables, a section for each failing
// program alone, and every link leads to a place on the page.
TEST(WebGradingTest, FoldsTheReportOfALargeClass) {
    const fs::path golden = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    const fs::path folder = fs::temp_directory_path() / "robotsim-web-grading-large";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (const char* name :
         {"first-steps.course", "walk.challenge", "corridor.challenge", "corridor.board"}) {
        fs::copy_file(golden / name, folder / name);
        files.insert(files.end(), {name, Read(golden / name)});
    }
    files.erase(files.begin(), files.begin() + 2);
    // Ada passes both lessons, Bob fails the walk.
    std::vector<std::string> handIns;
    const std::size_t learners = 301;
    for (std::size_t k = 0; k < learners; ++k) {
        std::string text = Read(golden / (k % 2 ? "bob.hand-in" : "ada.hand-in"));
        const std::size_t name = text.find("name ");
        text.replace(name, text.find('\n', name) - name, "name Learner " + std::to_string(k));
        const std::string file = "learner-" + std::to_string(1000 + k) + ".hand-in";
        std::ofstream(folder / file) << text;
        handIns.insert(handIns.end(), {file, text});
    }
    // Given as the worker reads them, in groups of 100 files (the last one short).
    WebHandInGrading grouped("first-steps.course", Read(folder / "first-steps.course"), files);
    for (std::size_t k = 0; k < handIns.size(); k += 200)
        grouped.Add(
            {handIns.begin() + static_cast<std::ptrdiff_t>(k),
             handIns.begin() + static_cast<std::ptrdiff_t>(std::min(k + 200, handIns.size()))});
    const WebGrading grading = grouped.Grade(nullptr);
    ASSERT_EQ(grading.Error, "");

    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> arguments{"--course", "first-steps.course", "--report", "page.html",
                                       "--hand-ins"};
    for (std::size_t k = 0; k < handIns.size(); k += 2)
        arguments.push_back(handIns[k]);
    RunnerMain(arguments, out, err);
    fs::current_path(before);
    const std::string page = Read(folder / "page.html");
    fs::remove_all(folder);
    EXPECT_EQ(grading.Page, page);

    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = page.find(text); at != std::string::npos;
             at = page.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("class-table"), 0U);
    EXPECT_EQ(count("<section class=\"program folded\""), learners / 2);  // Bob's walks
    EXPECT_EQ(count("<section class=\"program\""), 0U);
    for (std::size_t at = page.find("href=\"#"); at != std::string::npos;
         at = page.find("href=\"#", at + 1)) {
        const std::size_t start = at + 7;
        const std::string id = page.substr(start, page.find('"', start) - start);
        ASSERT_NE(page.find("id=\"" + id + "\""), std::string::npos) << id;
    }
}

TEST(WebGradingTest, SaysWhatIsWrongWithTheCourse) {
    const WebGrading grading = GradeHandInsPage(
        "mine.course", "robotsim course 1\ntitle Mine\nlesson gone.challenge\n", {}, {}, nullptr);
    EXPECT_EQ(grading.Error.rfind("mine.course:3:", 0), 0U) << grading.Error;
    EXPECT_EQ(grading.Page, "");
}

}  // namespace
}  // namespace robotsim
