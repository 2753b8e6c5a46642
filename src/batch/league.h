#pragma once

#include <string>
#include <vector>

#include "batch/batch_summary.h"

namespace robotsim {

// One program's standing in a league: its file and what its boards added up to.
struct LeagueRow {
    std::string Program;
    BatchSummary Summary;
    ValueDistribution StepsToClean;
};

// Best first: the fewest median steps to clean; programs that cleaned no board come last,
// then the larger share cleaned, then the file name, so the order is always the same.
void RankLeague(std::vector<LeagueRow>& rows);

}  // namespace robotsim
