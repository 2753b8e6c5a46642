#include "report/class_report_html.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "report/base64.h"
#include "report/class_report_sections.h"
#include "report/report_columns.h"
#include "report/svg_plot.h"
#include "report/text_escape.h"
#include "world/board_file.h"

namespace robotsim {

const char* const kReportStyle = R"(
body { font-family: sans-serif; margin: 1em auto; max-width: 60em; padding: 0 1em; color: #222; }
h1 { font-size: 1.6em; } h2 { font-size: 1.3em; border-bottom: 1px solid #ccc; }
h3 { font-size: 1.05em; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; font-size: 0.9em; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
td.number, th.number { text-align: right; }
tr.never td { background: #fde2d6; }
.passed { color: #146c2e; font-weight: bold; } .failed { color: #a11; font-weight: bold; }
figure { display: inline-block; margin: 0.5em 1em 0.5em 0; vertical-align: top; max-width: 100%; }
figure img, svg { max-width: 100%; height: auto; }
figcaption { font-size: 0.9em; max-width: 24em; }
code, pre { font-family: monospace; }
pre.command { white-space: pre-wrap; word-break: break-all; background: #f4f4f4; padding: 0.5em; }
@media print { section { break-inside: avoid-page; } details { display: block; } .scroll { overflow: visible; } }
)";

// Only a count of exactly 1 takes the singular, so 0 gives "0 boards".
std::string Plural(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

namespace {

// An opening and a closing tag of a heading `below` levels under the place's own.
std::string Open(const ReportPlace& place, int below = 0) {
    return "<h" + std::to_string(place.Level + below) + ">";
}
std::string Close(const ReportPlace& place, int below = 0) {
    return "</h" + std::to_string(place.Level + below) + ">";
}

std::string Image(const ReportPicture& picture, const std::string& alt) {
    std::string source;
    if (!picture.Png.empty()) {
        source = "data:image/png;base64," + Base64(picture.Png);
    } else if (!picture.Pixels.empty()) {
        // For the page to make a PNG of, in the browser: the pixels' bytes as they lie.
        const auto* bytes = reinterpret_cast<const char*>(picture.Pixels.data());
        source = std::string(kPicturePixelsScheme) +
                 Base64(std::string_view(bytes, picture.Pixels.size() * sizeof(std::uint32_t)));
    } else {
        return "<p>(no picture)</p>";
    }
    return "<img src=\"" + source + "\" width=\"" + std::to_string(picture.Width) + "\" height=\"" +
           std::to_string(picture.Height) + "\" alt=\"" + MarkupText(alt) + "\">";
}

// A word of a command line as a shell reads it back.
std::string ShellWord(const std::string& word) {
    // Words made only of these characters mean the same to a shell without quotes. An empty word
    // has to be quoted, or the argument would vanish from the command.
    if (!word.empty() &&
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789-_./+:=,@") == std::string::npos)
        return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the word ends the string, adds an
    // escaped quote and opens a new string: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The class's steps: a box a program on one axis of steps, the same for every plot of the
// page, so that programs compare at a glance.
class StepsAxis {
  public:
    static constexpr double kLeft = 20;
    static constexpr double kWidth = 560;
    static constexpr double kRowHeight = 40;

    // Takes the largest step count of all programs and rounds it up to a whole number of ticks: a
    // most of 230 with ticks of 50 would end the axis at 250. Starting from 1 keeps the top above
    // zero when no program has any steps, as Plot divides by it. A program without a maximum
    // leaves the axis as it is.
    explicit StepsAxis(const ClassReport& report) {
        double most = 1;
        for (const ProgramReport& program : report.Programs) {
            if (const auto max = program.Steps.Max())
                most = std::max(most, static_cast<double>(*max));
        }
        step_ = TickStep(most);
        top_ = std::ceil(most / step_) * step_;
    }

    std::string Plot(const ProgramReport& program) const {
        // Maps a step count linearly onto the drawing: 0 lands at 20, top_ at 580 and half of top_
        // at 300. BoxShapes gets the same mapping as the ticks, so box and axis agree.
        const auto x = [&](double value) { return kLeft + kWidth * value / top_; };
        const double axisY = kRowHeight;
        std::ostringstream svg;
        svg << "<svg class=\"steps\" xmlns=\"http://www.w3.org/2000/svg\" width=\""
            << kLeft + kWidth + 40 << "\" height=\"" << axisY + 40 << "\" viewBox=\"0 0 "
            << kLeft + kWidth + 40 << ' ' << axisY + 40
            << "\" font-family=\"sans-serif\" font-size=\"12\" role=\"img\"><title>Steps on "
            << MarkupText(Plural(program.Steps.Count(), "board", "boards")) << "</title>\n";
        const ValueDistribution& d = program.Steps;
        svg << "<g class=\"box\" data-count=\"" << d.Count() << "\"";
        // The minimum, median and maximum are there only when something was counted, so this block
        // and the text below both test the count before dereferencing them. The axis is drawn
        // either way.
        if (d.Count() > 0) {
            svg << " data-min=\"" << *d.Min() << "\" data-median=\"" << Fixed(*d.Median())
                << "\" data-max=\"" << *d.Max() << "\"";
        }
        svg << ">\n" << BoxShapes(d, x, 0, kRowHeight) << "</g>\n";
        if (d.Count() > 0) {
            // In words too: a box of a few steps is a line on the class's axis.
            svg << "<text x=\"" << kLeft + kWidth + 36 << "\" y=\"12\" text-anchor=\"end\">median "
                << Fixed(*d.Median()) << ", " << *d.Min() << " to " << *d.Max() << "</text>\n";
        }
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << axisY << "\" x2=\"" << kLeft + kWidth
            << "\" y2=\"" << axisY << "\" stroke=\"black\"/>\n";
        // Half a step of slack lets the last tick through when repeated adding of step_ ends a
        // rounding error above top_.
        for (double tick = 0; tick <= top_ + step_ / 2; tick += step_) {
            svg << "<line x1=\"" << Fixed(x(tick)) << "\" y1=\"" << axisY << "\" x2=\""
                << Fixed(x(tick)) << "\" y2=\"" << axisY + 5 << "\" stroke=\"black\"/>"
                << "<text x=\"" << Fixed(x(tick)) << "\" y=\"" << axisY + 18
                << "\" text-anchor=\"middle\">" << static_cast<long long>(tick) << "</text>\n";
        }
        svg << "<text x=\"" << kLeft + kWidth / 2 << "\" y=\"" << axisY + 35
            << "\" text-anchor=\"middle\">steps</text>\n</svg>\n";
        return svg.str();
    }

  private:
    double step_ = 1;
    double top_ = 1;
};

// A colour from white for a cell never stood on to a deep red for the most visited one; the
// square root, so that cells visited rarely still show.
std::string HeatColor(std::int64_t visits, std::int64_t most) {
    // With no visits anywhere the guard avoids dividing by zero and every cell stays white. A cell
    // with a quarter of the most visits gets t = 0.5.
    const double t =
        most > 0 ? std::sqrt(static_cast<double>(visits) / static_cast<double>(most)) : 0;
    // Each channel moves in a straight line from white to the red: at t = 0.5 red is 217 and green
    // and blue are 128, which gives #d98080.
    const auto mix = [&](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    // Room for exactly seven characters and the terminating null; the masks below hold each
    // channel to two hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(mix(255, 179)) & 0xFF,
                  static_cast<unsigned>(mix(255, 0)) & 0xFF,
                  static_cast<unsigned>(mix(255, 0)) & 0xFF);
    return text;
}

// Draws a square a cell, shaded against the most visited cell of this map alone, so the same
// colour can stand for different counts in two maps. The exact count is kept in each cell's
// tooltip and data attributes.
std::string HeatMapSvg(const HeatMap& map) {
    constexpr int kCell = 20;
    constexpr int kMargin = 4;
    // An empty range has no largest element to dereference, hence the test first.
    const std::int64_t most =
        map.Visits.empty() ? 0 : *std::max_element(map.Visits.begin(), map.Visits.end());
    const int width = map.Cols * kCell + 2 * kMargin;
    const int boardHeight = map.Rows * kCell + 2 * kMargin;
    const int height = boardHeight + 40;
    std::ostringstream svg;
    // The drawing is at least 260 wide so that the legend has room under a narrow board: its
    // entries start 50 apart, the last one at 204.
    svg << "<svg class=\"heat\" xmlns=\"http://www.w3.org/2000/svg\" width=\""
        << std::max(width, 260) << "\" height=\"" << height << "\" viewBox=\"0 0 "
        << std::max(width, 260) << ' ' << height
        << "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\" data-cols=\"" << map.Cols
        << "\" data-rows=\"" << map.Rows << "\" data-boards=\"" << map.Boards
        << "\"><title>Where the robot stood on the boards of " << map.Cols << " x " << map.Rows
        << "</title>\n";
    for (std::int32_t c = 0; c < map.Cols; ++c) {
        for (std::int32_t r = 0; r < map.Rows; ++r) {
            // Visits runs column by column: with 5 rows, column 2 and row 3 is element 2 * 5 + 3 =
            // 13. It must hold a count for each of the Cols * Rows cells.
            const std::int64_t visits =
                map.Visits[static_cast<std::size_t>(c) * static_cast<std::size_t>(map.Rows) +
                           static_cast<std::size_t>(r)];
            svg << "<rect class=\"cell\" x=\"" << kMargin + c * kCell << "\" y=\""
                << kMargin + r * kCell << "\" width=\"" << kCell << "\" height=\"" << kCell
                << "\" fill=\"" << HeatColor(visits, most) << "\" stroke=\"#bbb\" data-col=\"" << c
                << "\" data-row=\"" << r << "\" data-visits=\"" << visits << "\"><title>" << c
                << ' ' << r << ": " << visits << "</title></rect>\n";
        }
    }
    // SVG paints in document order, so the border comes after the cells; otherwise their grey
    // edges would lie over it.
    svg << "<rect x=\"" << kMargin << "\" y=\"" << kMargin << "\" width=\"" << map.Cols * kCell
        << "\" height=\"" << map.Rows * kCell
        << "\" fill=\"none\" stroke=\"black\" stroke-width=\"3\"/>\n";
    // The legend: five steps of the scale, with what they stand for.
    svg << "<g class=\"legend\">\n";
    for (int k = 0; k <= 4; ++k) {
        // Squaring k / 4 undoes the square root in HeatColor, so the five shades are evenly
        // spaced: a most of 16 gives 0, 1, 4, 9 and 16. Under a small most, rounding repeats
        // labels: 2 gives 0, 0, 1, 1 and 2.
        const auto value = static_cast<std::int64_t>(
            std::llround(static_cast<double>(most) * (k / 4.0) * (k / 4.0)));
        const int x = kMargin + k * 50;
        svg << "<rect x=\"" << x << "\" y=\"" << boardHeight + 6
            << "\" width=\"14\" height=\"14\" fill=\"" << HeatColor(value, most)
            << "\" stroke=\"#888\"/><text x=\"" << x + 18 << "\" y=\"" << boardHeight + 17 << "\">"
            << value << "</text>\n";
    }
    svg << "<text x=\"" << kMargin << "\" y=\"" << boardHeight + 34
        << "\">times the robot stood on a cell</text>\n</g>\n</svg>\n";
    return svg.str();
}

void ClassTable(std::ostream& html, const ClassReport& report, const ReportPlace& place) {
    html << "<div class=\"scroll\"><table id=\"" << place.Prefix << "class-table\"><thead><tr>";
    for (const Column<ProgramGrade>& column : ClassColumns())
        html << "<th>" << MarkupText(column.Header ? column.Header : column.Key) << "</th>";
    html << "</tr></thead>\n<tbody>\n";
    for (std::size_t row = 0; row < report.Programs.size(); ++row) {
        const ProgramGrade& grade = report.Programs[row].Grade;
        html << "<tr>";
        for (const Column<ProgramGrade>& column : ClassColumns()) {
            const Field field = column.Value(grade);
            const std::string text = MarkupText(FieldText(field));
            const bool number = field.What != Field::Kind::Text && field.What != Field::Kind::Flag;
            html << "<td data-key=\"" << column.Key << "\"" << (number ? " class=\"number\"" : "")
                 << ">";
            if (std::string_view(column.Key) == "program")
                html << "<a href=\"#" << ProgramAnchor(place, row) << "\">" << text << "</a>";
            else
                html << text;
            html << "</td>";
        }
        html << "</tr>\n";
    }
    html << "</tbody></table></div>\n";
}

void HardBoards(std::ostream& html, const ClassReport& report, const ReportPlace& place) {
    html << "<section id=\"" << place.Prefix << "hard\">" << Open(place)
         << "The boards most programs fail" << Close(place) << "\n";
    if (report.Hard.empty()) {
        html << "<p>Every program passed every board.</p>\n</section>\n";
        return;
    }
    for (const HardBoard& board : report.Hard) {
        const std::string caption = board.Label + ": failed by " + std::to_string(board.FailedBy) +
                                    " of " + std::to_string(report.LoadedCount) + " programs";
        html << "<figure class=\"hard\" data-index=\"" << board.Index << "\" data-failed-by=\""
             << board.FailedBy << "\">" << Image(board.Picture, board.Label + " as it starts")
             << "<figcaption>" << MarkupText(caption) << "</figcaption></figure>\n";
    }
    html << "</section>\n";
}

void Failures(std::ostream& html, const ProgramReport& program, const ReportPlace& place) {
    html << Open(place, 1) << "Failing boards" << Close(place, 1) << "\n";
    if (program.Failures.empty()) {
        html << "<p>None.</p>\n";
        return;
    }
    for (const FailureGroup& group : program.Failures) {
        const std::string caption = std::string(FailReasonName(group.Reason)) + ": " +
                                    Plural(group.Count, "board", "boards") + "; the first is " +
                                    group.FirstLabel + " (" + group.FirstWhy + ")";
        html << "<figure class=\"failure\" data-reason=\"" << FailReasonName(group.Reason)
             << "\" data-count=\"" << group.Count << "\">"
             << Image(group.Picture, group.FirstLabel + " after the failing run") << "<figcaption>"
             << MarkupText(caption) << "</figcaption></figure>\n";
    }
}

void Smallest(std::ostream& html, const ProgramReport& program, std::size_t row,
              const ReportPlace& place) {
    if (!program.Smallest)
        return;
    const SmallestFailure& smallest = *program.Smallest;
    const std::string file = place.Prefix + "smallest-" + std::to_string(row + 1) + ".board";
    const std::string programFile =
        place.ProgramsInPage ? ProgramAnchor(place, row) + ".txt" : program.Grade.Program;
    const std::string command = "robotsim-run --board " + file + " --seed " +
                                std::to_string(smallest.Seed) + " --max-steps " +
                                std::to_string(smallest.StepLimit) + ' ' + ShellWord(programFile);
    html << Open(place, 1) << "Its smallest failing board" << Close(place, 1)
         << "\n<figure class=\"smallest\">"
         << Image(smallest.Picture, "the smallest failing board after the failing run")
         << "<figcaption>" << smallest.Shrunk.Board.Cols << " x " << smallest.Shrunk.Board.Rows
         << ", shrunk from " << MarkupText(smallest.Label) << ": "
         << MarkupText(smallest.Shrunk.Grade.Why) << "</figcaption></figure>\n"
         << "<p><a download=\"" << file << "\" href=\"data:text/plain;base64,"
         << Base64(WriteBoardText(smallest.Shrunk.Board)) << "\">Save it as " << file << "</a>";
    if (place.ProgramsInPage) {
        std::string text;
        for (const LineCoverage& line : program.Coverage)
            text += line.Text + '\n';
        html << " and <a download=\"" << programFile << "\" href=\"data:text/plain;base64,"
             << Base64(text) << "\">the program as " << programFile << "</a>";
    }
    html << ", then see it fail again:</p>\n<pre class=\"command\">" << MarkupText(command)
         << "</pre>\n";
}

void Coverage(std::ostream& html, const ProgramReport& program, std::int64_t boards,
              const ReportPlace& place) {
    html << Open(place, 1) << "Coverage: on how many boards each line ran" << Close(place, 1)
         << "\n<div class=\"scroll\"><table "
            "class=\"coverage\"><thead><tr><th class=\"number\">line</th><th>text</th><th "
            "class=\"number\">boards</th></tr></thead><tbody>\n";
    for (std::size_t line = 0; line < program.Coverage.size(); ++line) {
        const LineCoverage& coverage = program.Coverage[line];
        const bool never = coverage.Boards && *coverage.Boards == 0;
        html << "<tr" << (never ? " class=\"never\"" : "") << " data-line=\"" << line + 1 << "\"";
        if (coverage.Boards)
            html << " data-boards=\"" << *coverage.Boards << "\"";
        html << "><td class=\"number\">" << line + 1 << "</td><td><code>"
             << MarkupText(coverage.Text) << "</code></td><td class=\"number\">";
        if (!coverage.Boards)
            html << "not loaded";
        else if (never)
            html << "never ran";
        else
            html << *coverage.Boards << " of " << boards;
        html << "</td></tr>\n";
    }
    html << "</tbody></table></div>\n";
}

// The mistake the first failing board shows, in words, with its code for scripts.
void LikelyMistake(std::ostream& html, const ProgramGrade& grade) {
    if (!grade.LikelyMistake)
        return;
    html << "<p class=\"mistake\" data-mistake=\"" << MarkupText(grade.LikelyMistake->Code)
         << "\">Likely mistake: "
         << MarkupText(MistakeText(*grade.LikelyMistake, grade.FirstFailingLabel)) << "</p>\n";
}

// Lists the boards in the report's order inside a details element, which stays folded until the
// reader opens it. The data-index attribute carries the board's own Index, not its place in the
// table.
void EveryBoard(std::ostream& html, const ProgramReport& program) {
    html << "<details><summary>Every board</summary><div class=\"scroll\"><table "
            "class=\"boards\"><thead><tr><th>board</th><th>outcome</th><th "
            "class=\"number\">steps</th><th>reason</th><th>why</th></tr></thead><tbody>\n";
    for (const ReportedBoard& board : program.Boards) {
        html << "<tr data-index=\"" << board.Index << "\"><td>" << MarkupText(board.Label)
             << "</td><td data-key=\"outcome\">" << RunEndName(board.Outcome)
             << "</td><td data-key=\"steps\" class=\"number\">" << board.Steps
             << "</td><td data-key=\"reason\">" << FailReasonName(board.Grade.Reason) << "</td><td>"
             << MarkupText(board.Grade.Why) << "</td></tr>\n";
    }
    html << "</tbody></table></div></details>\n";
}

void Program(std::ostream& html, const ProgramReport& program, std::size_t row,
             const StepsAxis& axis, std::int64_t boards, const ReportPlace& place) {
    const ProgramGrade& grade = program.Grade;
    html << "<section class=\"program\" id=\"" << ProgramAnchor(place, row) << "\">" << Open(place)
         << MarkupText(grade.Program) << Close(place) << "\n<p class=\"verdict\"><span class=\""
         << (grade.Passed ? "passed\">Passed" : "failed\">Not passed")
         << "</span>: " << grade.BoardsPassed << " of " << grade.Boards << " boards passed";
    if (!grade.Failure.Why.empty())
        html << "; " << MarkupText(grade.Failure.Why);
    html << ".</p>\n";
    LikelyMistake(html, grade);
    if (!program.Loaded) {
        html << "</section>\n";
        return;
    }
    html << Open(place, 1) << "Steps on each board" << Close(place, 1) << "\n"
         << axis.Plot(program);
    Failures(html, program, place);
    Smallest(html, program, row, place);
    Coverage(html, program, boards, place);
    html << Open(place, 1) << "Where the robot stood" << Close(place, 1) << "\n";
    for (const HeatMap& map : program.Heat) {
        html << "<figure class=\"heat\">" << HeatMapSvg(map) << "<figcaption>"
             << Plural(map.Boards, "board", "boards") << " of " << map.Cols << " x " << map.Rows
             << "</figcaption></figure>\n";
    }
    EveryBoard(html, program);
    html << "</section>\n";
}

}  // namespace

void FoldedProgramSection(std::ostream& html, const ProgramReport& program, std::size_t row,
                          const ReportPlace& place) {
    const ProgramGrade& grade = program.Grade;
    html << "<section class=\"program folded\" id=\"" << ProgramAnchor(place, row) << "\">"
         << Open(place) << MarkupText(grade.Program) << Close(place)
         << "\n<p class=\"verdict\"><span class=\"failed\">Not passed</span>: "
         << grade.BoardsPassed << " of " << grade.Boards << " boards passed";
    if (!grade.Failure.Why.empty())
        html << "; " << MarkupText(grade.Failure.Why);
    html << ".</p>\n";
    LikelyMistake(html, grade);
    html << "<ul class=\"failures\">";
    for (const FailureGroup& group : program.Failures) {
        html << "<li data-reason=\"" << FailReasonName(group.Reason) << "\">"
             << MarkupText(std::string(FailReasonName(group.Reason)) + ": " +
                           Plural(group.Count, "board", "boards") + "; the first is " +
                           group.FirstLabel + " (" + group.FirstWhy + ")")
             << "</li>";
    }
    html << "</ul>\n</section>\n";
}

std::string ProgramAnchor(const ReportPlace& place, std::size_t row) {
    return place.Prefix + "program-" + std::to_string(row + 1);
}

void MistakeTally::Add(std::size_t row, const ProgramGrade& grade) {
    if (!grade.LikelyMistake)
        return;
    const std::string& code = grade.LikelyMistake->Code;
    const auto group = std::find_if(groups_.begin(), groups_.end(),
                                    [&](const Group& g) { return g.Code == code; });
    if (group == groups_.end())
        groups_.push_back(Group{code, 1, row, grade});
    else
        ++group->Count;
}

void MistakeTally::Write(std::ostream& html, std::int64_t programs,
                         const ReportPlace& place) const {
    if (groups_.empty())
        return;
    std::vector<Group> groups = groups_;
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.Count > b.Count; });
    html << "<section id=\"" << place.Prefix << "mistakes\">" << Open(place) << "Likely mistakes"
         << Close(place) << "\n<ul class=\"mistakes\">";
    for (const Group& group : groups) {
        const ProgramGrade& sample = group.Sample;
        html << "<li data-mistake=\"" << MarkupText(group.Code) << "\">" << group.Count << " of "
             << programs << ": " << MarkupText(MistakeTitle(group.Code))
             << "; for example <a href=\"#" << ProgramAnchor(place, group.First) << "\">"
             << MarkupText(sample.Program)
             << "</a>: " << MarkupText(MistakeText(*sample.LikelyMistake, sample.FirstFailingLabel))
             << "</li>\n";
    }
    html << "</ul>\n</section>\n";
}

void FoldedClassHead(std::ostream& html, const ClassReport& report, const MistakeTally& mistakes,
                     const ReportPlace& place) {
    html << "<p>A class this large is folded: the programs that failed alone follow, each "
            "with its failing boards.</p>\n</section>\n";
    mistakes.Write(html, report.ProgramCount, place);
    HardBoards(html, report, place);
}

void ClassReportSections(std::ostream& html, const ClassReport& report, const ReportPlace& place) {
    MistakeTally mistakes;
    for (std::size_t row = 0; row < report.Programs.size(); ++row)
        mistakes.Add(row, report.Programs[row].Grade);
    if (report.Folded) {
        FoldedClassHead(html, report, mistakes, place);
    } else {
        ClassTable(html, report, place);
        html << "</section>\n";
        mistakes.Write(html, report.ProgramCount, place);
        HardBoards(html, report, place);
    }
    const StepsAxis axis(report);
    for (std::size_t row = 0; row < report.Programs.size(); ++row) {
        const ProgramReport& program = report.Programs[row];
        if (!report.Folded)
            Program(html, program, row, axis, report.BoardCount, place);
        else if (!program.Grade.Passed)
            FoldedProgramSection(html, program, row, place);
    }
}

std::string ClassReportHtml(const ClassReport& report) {
    std::ostringstream html;
    std::int64_t passed = 0;
    for (const ProgramReport& program : report.Programs)
        passed += program.Grade.Passed ? 1 : 0;
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Class report: " << MarkupText(report.Title) << "</title>\n<style>"
         << kReportStyle
         << "</style>\n</head>\n<body>\n<main>\n<h1>Class report: " << MarkupText(report.Title)
         << "</h1>\n<p id=\"summary\">" << Plural(report.ProgramCount, "program", "programs")
         << " on " << Plural(report.BoardCount, "board", "boards") << ": " << passed
         << " passed.</p>\n<section id=\"class\"><h2>The class</h2>\n";
    ClassReportSections(html, report, ReportPlace{});
    html << "</main>\n</body>\n</html>\n";
    return html.str();
}

}  // namespace robotsim
