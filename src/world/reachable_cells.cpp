/*
 * Flood fill from a start cell through sides without walls, using an explicit stack instead of
 * recursion; the count is taken from the flags it returns, and a start off the board gives 0.
 */
#include "world/reachable_cells.h"

#include <algorithm>

namespace robotsim {

std::vector<bool> ReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row) {
    const std::int32_t rows = map.Rows();
    std::vector<bool> reached(static_cast<std::size_t>(map.Cols()) * rows, false);
    if (!map.Contains(col, row))
        return reached;
    // With 9 rows, cell (2, 3) is flag 2 * 9 + 3 = 21.
    const auto index = [rows](Cell c) { return static_cast<std::size_t>(c.Col) * rows + c.Row; };
    std::vector<Cell> pending{Cell{col, row}};
    reached[index(pending.front())] = true;
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        for (const Heading heading : Heading::All()) {
            const Cell next = cell.Neighbour(heading);
            // Contains has to be tested before the flag is read, since a neighbour off the board
            // has no flag of its own.
            if (HasWall(map, cell, heading) || !map.Contains(next) || reached[index(next)])
                continue;
            reached[index(next)] = true;
            pending.push_back(next);
        }
    }
    return reached;
}

std::int32_t CountReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row) {
    const std::vector<bool> reached = ReachableCells(map, col, row);
    return static_cast<std::int32_t>(std::count(reached.begin(), reached.end(), true));
}

}  // namespace robotsim
