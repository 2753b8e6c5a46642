/*
 * Fills a border map with wall bits: InitFrame resets each cell to the frame, and AddSide then
 * adds single sides.
 */
#include "world/border_map.h"

namespace robotsim {

void AddSide(BorderMap& map, std::int32_t col, std::int32_t row, std::int32_t side) {
    std::int32_t& value = map.At(col, row);
    if ((value & side) == 0)
        value |= side;
}

void InitFrame(BorderMap& map) {
    for (std::int32_t c = 0; c < map.Cols(); ++c) {
        for (std::int32_t r = 0; r < map.Rows(); ++r) {
            std::int32_t& value = map.At(c, r);
            value = 0;
            // The four tests are independent, so the corner at column 0, row 0 gets both west and
            // north.
            if (c == 0)
                value |= SideWest;
            if (c == map.Cols() - 1)
                value |= SideEast;
            if (r == 0)
                value |= SideNorth;
            if (r == map.Rows() - 1)
                value |= SideSouth;
        }
    }
}

}  // namespace robotsim
