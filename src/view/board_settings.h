#pragma once

#include <cstdint>

#include "view/color.h"

namespace robotsim {

// The board's size, its drawing constants and the number of random border segments. Only
// Rows, Cols and BorderCount change, when a board is generated. It lives beside the drawing
// because every drawing operation reads it.
struct BoardSettings {
    std::int32_t Rows = 9;
    std::int32_t Cols = 15;
    std::int32_t CellSize = 25;
    std::int32_t ThinPenWidth = 1;
    std::int32_t ThickPenWidth = 5;
    std::int32_t RobotColor = 255;
    std::int32_t LineColor = 0;
    std::int32_t CleanColor = 32768;
    std::int32_t BorderCount = 0;  // set from the default size when the board is created
};

// The picture's size in pixels for the settings' board: one pixel larger than the grid in
// each direction, so that the last grid lines lie inside it.
inline std::int32_t PictureWidth(const BoardSettings& s) {
    return s.Cols * s.CellSize + 1;
}
inline std::int32_t PictureHeight(const BoardSettings& s) {
    return s.Rows * s.CellSize + 1;
}

}  // namespace robotsim
