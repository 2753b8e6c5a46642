/*
 * Checks the plot of steps to clean by parsing the SVG text as XML and comparing names, figures
 * and positions with the rows it was drawn from. Rows are built from plain step lists, and
 * elements are looked up by tag and class. The first group under the root is the axis, and the
 * groups after it are the programs in row order.
 */
#include "report/svg_plot.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

namespace robotsim {
namespace {

// Each step count stands for one cleaned board, so any boards beyond the length of `steps` count
// as not cleaned.
LeagueRow Row(const std::string& program, std::int64_t boards, std::vector<std::int64_t> steps) {
    LeagueRow row;
    row.Program = program;
    for (const std::int64_t s : steps)
        row.StepsToClean.Add(s);
    row.Summary.Boards = boards;
    row.Summary.Cleaned = static_cast<std::int64_t>(steps.size());
    return row;
}

// Looks at direct children only and gives the first match, or null when there is none.
const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* parent, const char* name,
                                  const char* cls) {
    for (auto* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name)) {
        // With a second argument, Attribute returns null unless the value is equal as well.
        if (e->Attribute("class", cls))
            return e;
    }
    return nullptr;
}

// The picture is read back as XML, and what it shows is checked against the figures.
TEST(SvgPlotTest, ShowsABoxPlotPerProgramOnALabelledAxis) {
    const std::vector<LeagueRow> rows{Row("walk <fast>.txt", 5, {100, 200, 300, 400, 500}),
                                      Row("sweep.txt", 5, {})};
    BoardRunSettings boards;
    const std::string svg = StepsToCleanPlot(rows, boards);

    // The document owns its elements, so the pointers below are valid only while it lives.
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(svg.c_str()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    const tinyxml2::XMLElement* root = document.RootElement();
    ASSERT_STREQ(root->Name(), "svg");
    EXPECT_STREQ(root->Attribute("xmlns"), "http://www.w3.org/2000/svg");

    const tinyxml2::XMLElement* axis = root->FirstChildElement("g");
    ASSERT_TRUE(axis && axis->Attribute("id", "axis"));
    std::vector<std::string> ticks;
    for (auto* t = axis->FirstChildElement("text"); t; t = t->NextSiblingElement("text")) {
        if (t->Attribute("class", "tick"))
            ticks.emplace_back(t->GetText());
        else
            EXPECT_STREQ(t->GetText(), "steps to clean");
    }
    EXPECT_EQ(ticks, (std::vector<std::string>{"0", "100", "200", "300", "400", "500"}));

    std::vector<const tinyxml2::XMLElement*> programs;
    for (auto* g = axis->NextSiblingElement("g"); g; g = g->NextSiblingElement("g"))
        programs.push_back(g);
    // Stops here on a wrong count, since both entries are indexed below.
    ASSERT_EQ(programs.size(), 2u);

    const tinyxml2::XMLElement* walk = programs[0];
    EXPECT_STREQ(walk->Attribute("data-program"), "walk <fast>.txt");
    EXPECT_STREQ(Child(walk, "text", "name")->GetText(), "walk <fast>.txt");
    EXPECT_EQ(walk->IntAttribute("data-min"), 100);
    // With five sorted values the quartiles fall exactly on the second, third and fourth, so
    // nothing is interpolated.
    EXPECT_DOUBLE_EQ(walk->DoubleAttribute("data-q1"), 200);
    EXPECT_DOUBLE_EQ(walk->DoubleAttribute("data-median"), 300);
    EXPECT_DOUBLE_EQ(walk->DoubleAttribute("data-q3"), 400);
    EXPECT_EQ(walk->IntAttribute("data-max"), 500);
    // Positions on the axis: 0 at x = 200, 500 steps at x = 740.
    const auto* box = Child(walk, "rect", "box");
    ASSERT_TRUE(box);
    // The left edge is the first quartile, 200 + 540 * 200 / 500 = 416. The width spans 200 to 400
    // steps, which is 216, and the median at 300 steps lies at 524.
    EXPECT_DOUBLE_EQ(box->DoubleAttribute("x"), 200 + 540 * 200.0 / 500);
    EXPECT_DOUBLE_EQ(box->DoubleAttribute("width"), 540 * 200.0 / 500);
    EXPECT_DOUBLE_EQ(Child(walk, "line", "median")->DoubleAttribute("x1"), 200 + 540 * 0.6);
    EXPECT_DOUBLE_EQ(Child(walk, "line", "whisker")->DoubleAttribute("x2"), 740);

    const tinyxml2::XMLElement* sweep = programs[1];
    // The default of -1 tells a missing attribute from a true 0.
    EXPECT_EQ(sweep->IntAttribute("data-cleaned", -1), 0);
    // Without any step counts there is nothing to draw a box from, so a note takes its place.
    EXPECT_EQ(Child(sweep, "rect", "box"), nullptr);
    EXPECT_STREQ(Child(sweep, "text", "note")->GetText(), "cleaned no board of 5");
}

}  // namespace
}  // namespace robotsim

namespace robotsim {
namespace {

// A long path is shown whole: the margin grows with the longest name, and the plot with it.
TEST(SvgPlotTest, ShowsALongProgramNameWhole) {
    // The path has 101 characters, up to 808 pixels at 8 each, far more than the margin of 200
    // that short names get.
    const std::string path =
        "/home/teacher/classes/2026/autumn/group-b/students/" + std::string(40, 'x') + "/clean.txt";
    const std::vector<LeagueRow> rows{Row(path, 2, {10, 20}), Row("ok.txt", 2, {30})};
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(StepsToCleanPlot(rows, BoardRunSettings{}).c_str()),
              tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = document.RootElement();
    // Skips the axis group to reach the first program.
    const tinyxml2::XMLElement* group = root->FirstChildElement("g")->NextSiblingElement("g");
    const tinyxml2::XMLElement* name = Child(group, "text", "name");
    ASSERT_TRUE(name);
    EXPECT_STREQ(name->GetText(), path.c_str());
    // Its right end is at x; at 8 pixels a character at the most, it starts inside the picture.
    EXPECT_GE(name->DoubleAttribute("x") - 8.0 * static_cast<double>(path.size()), 0.0);
    // The axis's first line starts where the name margin ends, so axis and names move together.
    EXPECT_DOUBLE_EQ(root->FirstChildElement("g")->FirstChildElement("line")->DoubleAttribute("x1"),
                     NameMargin(rows));
    EXPECT_GT(root->DoubleAttribute("width"), NameMargin(rows) + 540);
    EXPECT_DOUBLE_EQ(NameMargin({Row("short.txt", 1, {})}), 200);
}

}  // namespace
}  // namespace robotsim
