#pragma once

#include <functional>
#include <string>
#include <vector>

#include "batch/board_run.h"
#include "batch/league.h"

namespace robotsim {

// An SVG picture, for a browser, of how many steps each program took to clean the boards it
// cleaned: one box plot a program (the box from the first to the third quartile, a line at
// the median, whiskers to the fewest and the most steps), on one labelled axis of steps. Each
// program's group carries its figures as data attributes too.
std::string StepsToCleanPlot(const std::vector<LeagueRow>& rows, const BoardRunSettings& boards);

// The room left of the plot for the programs' names, which are shown whole: wide enough for
// the longest, and never less than 200 pixels.
double NameMargin(const std::vector<LeagueRow>& rows);

// The whisker, box and median line of a distribution's box plot in the row from y down
// rowHeight, x placing a value on the axis; nothing for an empty distribution.
std::string BoxShapes(const ValueDistribution& distribution, const std::function<double(double)>& x,
                      double y, double rowHeight);

// A round step between axis ticks, so that about five ticks cover 0 to top.
double TickStep(double top);

// A figure to one decimal, as the plots write coordinates.
std::string Fixed(double value);

}  // namespace robotsim
