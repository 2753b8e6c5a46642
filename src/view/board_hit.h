#pragma once

#include <cstdint>
#include <vector>

#include "geometry/cell.h"
#include "geometry/heading.h"
#include "raster/canvas.h"
#include "view/board_style.h"

namespace robotsim {

// What a point of the board picture falls on: an interior grid line between two cells (the
// wall place on the given side of Cell), the inside of a cell, or nothing to edit (a lattice
// corner, the frame, outside the board).
struct BoardHit {
    enum class Kind { Nothing, WallPlace, CellInside };
    Kind What = Kind::Nothing;
    Cell Where;
    Heading Side = Heading::East();  // East or South, for a wall place
};

// Pixels from a grid line that still count as on it, for a mouse on the picture's own pixels.
inline constexpr int kLineReach = 3;

// reach: the pixels from a grid line that count as on it; a finger, or a picture shown
// smaller, may ask for more. It stays under a third of a cell, so that every cell keeps an
// inside to click.
BoardHit HitTest(const BoardStyle& style, std::int32_t cols, std::int32_t rows, int x, int y,
                 int reach = kLineReach);

// The areas of the picture that the hatch over shut-off cells covers: the inside of every cell
// that reached (column by column, as ReachableCells gives it) does not mark, its grid lines
// left clear.
std::vector<PixelRect> ShutOffAreas(const BoardStyle& style, std::int32_t cols, std::int32_t rows,
                                    const std::vector<bool>& reached);

}  // namespace robotsim
