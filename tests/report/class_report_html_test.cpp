#include "report/class_report_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/base64.h"
#include "report/text_escape.h"

namespace robotsim {
namespace {

TEST(Base64Test, EncodesTheVectorsOfRfc4648) {
    // The last case contains a zero byte, so its length is passed explicitly. Its bits split into
    // 63, 63, 56 and 0, which are "//4A".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Base64(bytes), text) << bytes;
}

TEST(MarkupTextTest, WritesMarkupAsEntitiesAndShowsControls) {
    EXPECT_EQ(MarkupText("a<b>&\"c\"\x1B[2J\tä"),
              "a&lt;b&gt;&amp;&quot;c&quot;&lt;U+001B&gt;[2J\tä");
}

// A program whose name and text try to break out of the page stay text in it.
TEST(ClassReportHtmlTest, KeepsNamesAndLinesAsText) {
    ClassReport report;
    report.Title = "<script>alert(1)</script>";
    report.BoardCount = 1;
    report.ProgramCount = 1;
    report.LoadedCount = 1;
    ProgramReport program;
    program.Grade.Program = "a\"><img src=x onerror=alert(1)>.txt";
    program.Grade.Boards = 1;
    program.Coverage.push_back(LineCoverage{"00Go</code><script>", 0});
    // No count at all is a different state from the count of 0 above.
    program.Coverage.push_back(LineCoverage{"", std::nullopt});
    report.Programs.push_back(program);
    const std::string html = ClassReportHtml(report);
    // The search leaves out the closing bracket, so a script tag with attributes would be found
    // too.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<img src=x"), std::string::npos);
    EXPECT_NE(html.find("never ran"), std::string::npos);
    EXPECT_NE(html.find("not loaded"), std::string::npos);
    EXPECT_NE(html.find("href=\"#program-1\""), std::string::npos);
}

// The failing programs are grouped by their likely mistake, the largest group first, each with
// its first program and the board it failed on.
TEST(ClassReportHtmlTest, GroupsTheClassByItsLikelyMistakes) {
    ClassReport report;
    report.Title = "Clean a corridor";
    report.BoardCount = 4;
    report.ProgramCount = 4;
    report.LoadedCount = 4;
    const auto add = [&report](const char* name, std::optional<Mistake> mistake) {
        ProgramReport program;
        program.Grade.Program = name;
        program.Grade.Boards = 4;
        program.Grade.FirstFailingLabel = "seed 7";
        program.Grade.LikelyMistake = std::move(mistake);
        report.Programs.push_back(program);
    };
    const Mistake early{"stops-too-early", 3, 1, "the robot stopped at the first wall"};
    add("ada.txt", Mistake{"go-without-looking", 5, 0, "the robot ran into a wall"});
    add("bo.txt", early);
    add("cy.txt", std::nullopt);
    add("di.txt", early);
    const std::string html = ClassReportHtml(report);
    const std::size_t twice = html.find(
        "2 of 4: stopped too early; for example <a "
        "href=\"#program-2\">bo.txt</a>: On board seed 7, at "
        "step 3, the robot stopped at the first wall (line 01).");
    const std::size_t once = html.find("1 of 4: stepped without looking");
    ASSERT_NE(twice, std::string::npos) << html;
    ASSERT_NE(once, std::string::npos);
    EXPECT_LT(twice, once);
    EXPECT_EQ(ClassReportHtml(ClassReport{}).find("Likely mistakes"), std::string::npos);
}

}  // namespace
}  // namespace robotsim
