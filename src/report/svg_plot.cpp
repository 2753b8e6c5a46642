#include "report/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "report/report_columns.h"
#include "report/text_escape.h"

namespace robotsim {
namespace {

constexpr double kLeft = 200;  // room for the programs' names, at the least
// A generous width of one character of the names at 13 px in a sans-serif font, so that a
// name is never cut at the picture's left edge.
constexpr double kCharWidth = 8;
constexpr double kPlotWidth = 540;
constexpr double kTop = 60;
constexpr double kRowHeight = 50;

// The characters of a UTF-8 text, not its bytes.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string BoxShapes(const ValueDistribution& d, const std::function<double(double)>& x, double y,
                      double rowHeight) {
    if (d.Count() == 0)
        return {};
    const double middle = y + rowHeight / 2;
    const double low = x(static_cast<double>(*d.Min()));
    const double high = x(static_cast<double>(*d.Max()));
    const double q1 = x(*d.Quantile(0.25));
    const double q3 = x(*d.Quantile(0.75));
    const double median = x(*d.Median());
    std::ostringstream svg;
    svg << "<line class=\"whisker\" x1=\"" << Fixed(low) << "\" y1=\"" << middle << "\" x2=\""
        << Fixed(high) << "\" y2=\"" << middle << "\" stroke=\"black\"/>\n"
        << "<rect class=\"box\" x=\"" << Fixed(q1) << "\" y=\"" << y + 12 << "\" width=\""
        << Fixed(std::max(q3 - q1, 1.0)) << "\" height=\"" << rowHeight - 24
        << "\" fill=\"#8fc98f\" stroke=\"black\"/>\n"
        << "<line class=\"median\" x1=\"" << Fixed(median) << "\" y1=\"" << y + 12 << "\" x2=\""
        << Fixed(median) << "\" y2=\"" << y + rowHeight - 12
        << "\" stroke=\"black\" stroke-width=\"2\"/>\n";
    return svg.str();
}

double TickStep(double top) {
    const double rough = top / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (rough <= m * magnitude)
            return m * magnitude;
    }
    return 10 * magnitude;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

double NameMargin(const std::vector<LeagueRow>& rows) {
    std::size_t longest = 0;
    for (const LeagueRow& row : rows)
        longest = std::max(longest, CharacterCount(row.Program));
    return std::max(kLeft, 20 + kCharWidth * static_cast<double>(longest));
}

std::string StepsToCleanPlot(const std::vector<LeagueRow>& rows, const BoardRunSettings& boards) {
    const double left = NameMargin(rows);
    double most = 1;
    for (const LeagueRow& row : rows) {
        if (const auto max = row.StepsToClean.Max())
            most = std::max(most, static_cast<double>(*max));
    }
    const double step = TickStep(most);
    const double top = std::ceil(most / step) * step;
    const auto x = [&](double value) { return left + kPlotWidth * value / top; };
    const double height = kTop + kRowHeight * static_cast<double>(rows.size()) + 60;
    const double axisY = kTop + kRowHeight * static_cast<double>(rows.size());

    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << left + kPlotWidth + 130
        << "\" height=\"" << height << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text id=\"title\" x=\"" << left << "\" y=\"24\" font-size=\"15\">Steps to clean"
        << " every reachable cell, ";
    if (boards.Board) {
        svg << "on one board of " << boards.Cols << " x " << boards.Rows << "</text>\n";
    } else {
        svg << "boards of " << boards.Cols << " x " << boards.Rows << " with " << boards.Borders
            << " borders</text>\n";
    }

    svg << "<g id=\"axis\">\n<line x1=\"" << left << "\" y1=\"" << axisY << "\" x2=\""
        << left + kPlotWidth << "\" y2=\"" << axisY << "\" stroke=\"black\"/>\n";
    for (double tick = 0; tick <= top + step / 2; tick += step) {
        svg << "<line x1=\"" << Fixed(x(tick)) << "\" y1=\"" << axisY << "\" x2=\""
            << Fixed(x(tick)) << "\" y2=\"" << axisY + 5 << "\" stroke=\"black\"/>"
            << "<text class=\"tick\" x=\"" << Fixed(x(tick)) << "\" y=\"" << axisY + 20
            << "\" text-anchor=\"middle\">" << static_cast<long long>(tick) << "</text>\n";
    }
    svg << "<text id=\"axis-label\" x=\"" << left + kPlotWidth / 2 << "\" y=\"" << axisY + 44
        << "\" text-anchor=\"middle\">steps to clean</text>\n</g>\n";

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LeagueRow& row = rows[i];
        const ValueDistribution& d = row.StepsToClean;
        const double y = kTop + kRowHeight * static_cast<double>(i);
        const double middle = y + kRowHeight / 2;
        svg << "<g class=\"program\" data-program=\"" << MarkupText(row.Program)
            << "\" data-boards=\"" << row.Summary.Boards << "\" data-cleaned=\""
            << row.Summary.Cleaned << "\"";
        if (d.Count() > 0) {
            svg << " data-min=\"" << *d.Min() << "\" data-q1=\"" << Fixed(*d.Quantile(0.25))
                << "\" data-median=\"" << Fixed(*d.Median()) << "\" data-q3=\""
                << Fixed(*d.Quantile(0.75)) << "\" data-max=\"" << *d.Max() << "\"";
        }
        svg << ">\n<text class=\"name\" x=\"" << left - 10 << "\" y=\"" << middle + 4
            << "\" text-anchor=\"end\">" << MarkupText(row.Program) << "</text>\n";
        if (d.Count() == 0) {
            svg << "<text class=\"note\" x=\"" << left + 10 << "\" y=\"" << middle + 4
                << "\">cleaned no board of " << row.Summary.Boards << "</text>\n</g>\n";
            continue;
        }
        svg << BoxShapes(d, x, y, kRowHeight) << "<text class=\"note\" x=\""
            << left + kPlotWidth + 25 << "\" y=\"" << middle + 4 << "\" font-size=\"11\">"
            << OneDecimal(CleanedPercent(row.Summary), "") << "% cleaned</text>\n</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace robotsim
