#pragma once

#include <cstdint>
#include <vector>

#include "raster/color.h"

namespace robotsim {

// What drawing needs to know about a board beyond its size: the cell edge, the two pen widths
// and the three colours. The world hands these over from its settings; drawing never reads
// the world itself.
struct BoardStyle {
    std::int32_t CellSize = 0;
    std::int32_t ThinPenWidth = 0;
    std::int32_t ThickPenWidth = 0;
    Color RobotColor;
    Color LineColor;
    Color CleanColor;
};

// The picture's size in pixels for a board of cols x rows: one pixel larger than the grid in
// each direction, so that the last grid lines lie inside it.
inline std::int32_t PictureWidth(const BoardStyle& style, std::int32_t cols) {
    return cols * style.CellSize + 1;
}
inline std::int32_t PictureHeight(const BoardStyle& style, std::int32_t rows) {
    return rows * style.CellSize + 1;
}

// Every colour a board's picture can have: the cells white or cleaned, the lines, the robot and
// the line that shows its heading.
inline std::vector<Color> BoardColours(const BoardStyle& style) {
    return {kWhite, style.LineColor, style.CleanColor, style.RobotColor, kBlue};
}

}  // namespace robotsim
