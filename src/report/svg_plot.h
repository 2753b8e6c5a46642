#pragma once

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

}  // namespace robotsim
