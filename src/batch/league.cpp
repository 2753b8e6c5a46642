/*
 * Sorts league rows by a tuple in which smaller is better at each place.
 */
#include "batch/league.h"

#include <algorithm>
#include <tuple>

namespace robotsim {

void RankLeague(std::vector<LeagueRow>& rows) {
    const auto key = [](const LeagueRow& row) {
        const auto& s = row.Summary;
        const bool never = !s.MedianStepsToClean.has_value();
        // Negated in the key so that a larger share comes first; a row without boards gets 0
        // instead of a division by zero.
        const double share =
            s.Boards == 0 ? 0 : static_cast<double>(s.Cleaned) / static_cast<double>(s.Boards);
        return std::make_tuple(never, s.MedianStepsToClean.value_or(0), -share, row.Program);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const LeagueRow& a, const LeagueRow& b) { return key(a) < key(b); });
}

}  // namespace robotsim
