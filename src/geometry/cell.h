#pragma once

#include <cstdint>

#include "geometry/heading.h"

namespace robotsim {

// A cell of the board: column 0 is the leftmost, row 0 the top.
struct Cell {
    std::int32_t Col = 0;
    std::int32_t Row = 0;

    // The cell one step away in the heading's direction (which may lie off the board).
    constexpr Cell Neighbour(Heading heading) const {
        return Cell{Col + heading.ColStep(), Row + heading.RowStep()};
    }
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Where vertical grid line I meets horizontal grid line J.
struct LatticeCorner {
    std::int32_t I = 0;
    std::int32_t J = 0;
    friend constexpr bool operator==(const LatticeCorner&, const LatticeCorner&) = default;
};

}  // namespace robotsim
