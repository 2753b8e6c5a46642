#include "web_grading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/course_report_job.h"
#include "runner/runner_main.h"
#include "web_course.h"

namespace robotsim {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The worker's spools, kept as strings: the page once it is committed.
class StringSpools final : public ReportSpools {
  public:
    explicit StringSpools(std::string& page) : page_(page) {}
    std::size_t NewSpool() override {
        spools_.emplace_back();
        return spools_.size() - 1;
    }
    void Spool(std::size_t spool, std::string_view bytes) override { spools_.at(spool) += bytes; }
    void Page(std::string_view bytes) override { made_ += bytes; }
    void PageSpool(std::size_t spool) override { made_ += spools_.at(spool); }
    void Commit() override { page_ = made_; }

  private:
    std::string& page_;
    std::string made_;
    std::vector<std::string> spools_;
};

// Hand-ins given as name, text, ..., read as the worker reads them, each read logged.
HandInTexts Texts(const std::vector<std::string>& handIns, std::vector<std::string>* log) {
    return HandInTexts{handIns.size() / 2, [&handIns, log](std::size_t hand) {
                           if (log)
                               log->push_back("read " + std::to_string(hand));
                           return HandInText{handIns[2 * hand], handIns[2 * hand + 1]};
                       }};
}

std::vector<std::string> CourseFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const char* name : {"walk.challenge", "corridor.challenge", "corridor.board"})
        files.insert(files.end(), {name, Read(folder / name)});
    return files;
}

// A class of generated learners: Ada's hand-in for even ones (passes both lessons), Bob's for
// odd ones (fails the walk), each with a name and a file of its own.
std::vector<std::string> GeneratedClass(const fs::path& golden, std::size_t learners) {
    std::vector<std::string> handIns;
    for (std::size_t k = 0; k < learners; ++k) {
        std::string text = Read(golden / (k % 2 ? "bob.hand-in" : "ada.hand-in"));
        const std::size_t name = text.find("name ");
        text.replace(name, text.find('\n', name) - name, "name Learner " + std::to_string(k));
        handIns.insert(handIns.end(),
                       {"learner-" + std::to_string(1000 + k) + ".hand-in", std::move(text)});
    }
    return handIns;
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
// report's parts set aside in the worker's spools) and the runner: no class tables, a section
// for each failing program alone, and every link leads to a place on the page.
TEST(WebGradingTest, FoldsTheReportOfALargeClass) {
    const fs::path golden = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    const fs::path folder = fs::temp_directory_path() / "robotsim-web-grading-large";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name :
         {"first-steps.course", "walk.challenge", "corridor.challenge", "corridor.board"})
        fs::copy_file(golden / name, folder / name);
    const std::size_t learners = 301;
    const std::vector<std::string> handIns = GeneratedClass(golden, learners);
    for (std::size_t k = 0; k < handIns.size(); k += 2)
        std::ofstream(folder / handIns[k]) << handIns[k + 1];
    std::string spooled;
    const WebGrading grading =
        WebHandInGrading("first-steps.course", Read(folder / "first-steps.course"),
                         CourseFiles(golden))
            .Grade(
                Texts(handIns, nullptr),
                [&spooled] { return std::make_unique<StringSpools>(spooled); }, nullptr);
    ASSERT_EQ(grading.Error, "");
    EXPECT_TRUE(grading.Spooled);
    EXPECT_EQ(grading.Page, "");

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
    EXPECT_TRUE(spooled == page) << "sizes " << spooled.size() << " and " << page.size();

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

// The worker reads every hand-in once to know each learner's newest, then grades a group of
// kWebHandInsAtOnce at a time: a group is read whole, graded whole, and only then is the next
// one read. A small class's page made so is the one made of the whole class at once.
TEST(WebGradingTest, GradesAGroupAtATimeWhateverTheClassSize) {
    const fs::path golden = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    const std::size_t learners = 250;
    const std::vector<std::string> handIns = GeneratedClass(golden, learners);
    auto course = std::make_shared<const Course>(
        ReadCourseWithFiles(Read(golden / "first-steps.course"), CourseFiles(golden)));
    // The boards done before the groups that come before hand-in k's.
    std::vector<std::int64_t> before(learners + 1, 0);
    for (std::size_t k = 0; k < learners; ++k) {
        const HandIn handIn = HandInOfText(*course, handIns[2 * k], handIns[2 * k + 1]);
        before[k + 1] = before[k] + BoardsToGrade(*course, LessonBoards(*course), handIn);
    }
    std::vector<std::pair<std::size_t, std::int64_t>> reads;  // which, and the boards done then
    std::int64_t done = 0;
    const HandInTexts texts{learners, [&](std::size_t hand) {
                                reads.emplace_back(hand, done);
                                return HandInText{handIns[2 * hand], handIns[2 * hand + 1]};
                            }};
    const WebGrading grouped =
        WebHandInGrading("first-steps.course", Read(golden / "first-steps.course"),
                         CourseFiles(golden))
            .Grade(texts, nullptr, [&](std::int64_t now, std::int64_t) { done = now; });
    ASSERT_EQ(grouped.Error, "");
    EXPECT_FALSE(grouped.Spooled);
    EXPECT_EQ(done, before[learners]);
    ASSERT_EQ(reads.size(), 2 * learners);
    for (std::size_t k = 0; k < learners; ++k) {
        EXPECT_EQ(reads[k], std::pair(k, std::int64_t{0}));
        const std::size_t groupStart = k / kWebHandInsAtOnce * kWebHandInsAtOnce;
        EXPECT_EQ(reads[learners + k], std::pair(k, before[groupStart])) << k;
    }

    // Surveyed as the worker reads the files a group at a time, each is read once more alone,
    // as its group comes; a survey of fewer hand-ins than are graded is no survey of them.
    for (const std::size_t surveyed : {learners, learners - 1}) {
        WebHandInGrading again("first-steps.course", Read(golden / "first-steps.course"),
                               CourseFiles(golden));
        for (std::size_t k = 0; k < surveyed; k += kWebHandInsAtOnce) {
            const std::size_t end = std::min(k + kWebHandInsAtOnce, surveyed);
            std::vector<HandInText> group;
            for (std::size_t hand = k; hand < end; ++hand)
                group.push_back(HandInText{handIns[2 * hand], handIns[2 * hand + 1]});
            again.Survey(group);
        }
        reads.clear();
        done = 0;
        EXPECT_EQ(
            again.Grade(texts, nullptr, [&](std::int64_t now, std::int64_t) { done = now; }).Page,
            grouped.Page);
        EXPECT_EQ(reads.size(), surveyed == learners ? learners : 2 * learners) << surveyed;
        EXPECT_EQ(reads.back(),
                  std::pair(learners - 1,
                            before[(learners - 1) / kWebHandInsAtOnce * kWebHandInsAtOnce]));
    }

    // The whole class at once, in one group.
    HandInStream stream(*course, Texts(handIns, nullptr));
    CourseReportJob job(course, stream.Next(stream.Count()), 1);
    job.Run();
    const std::string whole = job.Page().value_or("");
    ASSERT_NE(whole.find("id=\"l1-program-250\""), std::string::npos);
    EXPECT_TRUE(grouped.Page == whole)
        << "sizes " << grouped.Page.size() << " and " << whole.size();
}

// A file gone since it was picked is a hand-in not graded, with the runner's reason, whether the
// worker's first reading or its second finds it gone; the others are graded.
TEST(WebGradingTest, AFileThatCannotBeReadIsNotGradedAndSaysWhy) {
    const fs::path golden = fs::path(ROBOTSIM_GOLDEN_DIR) / "course";
    const std::vector<std::string> handIns = GeneratedClass(golden, 3);
    for (const bool surveyed : {false, true}) {
        WebHandInGrading grading("first-steps.course", Read(golden / "first-steps.course"),
                                 CourseFiles(golden));
        const auto text = [&](std::size_t hand) {
            return HandInText{handIns[2 * hand], hand == 1 ? "" : handIns[2 * hand + 1], hand == 1};
        };
        if (surveyed)
            grading.Survey({text(0), text(1), text(2)});
        const WebGrading graded = grading.Grade(HandInTexts{3, text}, nullptr, nullptr);
        ASSERT_EQ(graded.Error, "");
        EXPECT_NE(graded.Page.find("Not graded: Cannot open file learner-1001.hand-in"),
                  std::string::npos)
            << surveyed;
        EXPECT_NE(graded.Page.find("Learner 2"), std::string::npos);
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
