#include "world/reachable_cells.h"

#include <algorithm>

namespace robotsim {

std::vector<bool> ReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row) {
    const std::int32_t rows = map.Rows();
    std::vector<bool> reached(static_cast<std::size_t>(map.Cols()) * rows, false);
    if (!map.Contains(col, row))
        return reached;
    const auto index = [rows](std::int32_t c, std::int32_t r) {
        return static_cast<std::size_t>(c) * rows + r;
    };
    struct Step {
        std::int32_t side, dc, dr;
    };
    constexpr Step kSteps[] = {
        {SideNorth, 0, -1}, {SideEast, 1, 0}, {SideSouth, 0, 1}, {SideWest, -1, 0}};
    std::vector<std::pair<std::int32_t, std::int32_t>> pending{{col, row}};
    reached[index(col, row)] = true;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        for (const Step& step : kSteps) {
            const std::int32_t nc = c + step.dc;
            const std::int32_t nr = r + step.dr;
            if ((map.At(c, r) & step.side) != 0 || !map.Contains(nc, nr))
                continue;
            if (reached[index(nc, nr)])
                continue;
            reached[index(nc, nr)] = true;
            pending.emplace_back(nc, nr);
        }
    }
    return reached;
}

std::int32_t CountReachableCells(const BorderMap& map, std::int32_t col, std::int32_t row) {
    const std::vector<bool> reached = ReachableCells(map, col, row);
    return static_cast<std::int32_t>(std::count(reached.begin(), reached.end(), true));
}

}  // namespace robotsim
