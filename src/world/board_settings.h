#pragma once

#include <cstdint>

#include "view/board_style.h"
#include "world/board_limits.h"

namespace robotsim {

// The board's size, its drawing constants and the number of random border segments. Only
// Rows, Cols and BorderCount change, when a board is generated.
struct BoardSettings {
    std::int32_t Rows = kDefaultRows;
    std::int32_t Cols = kDefaultCols;
    std::int32_t CellSize = 25;
    std::int32_t ThinPenWidth = 1;
    std::int32_t ThickPenWidth = 5;
    std::int32_t RobotColor = 255;
    std::int32_t LineColor = 0;
    std::int32_t CleanColor = 32768;
    std::int32_t BorderCount = 0;  // set from the default size when the board is created
};

// What drawing needs of the settings, with the colours in the canvas's own type.
inline BoardStyle StyleOf(const BoardSettings& s) {
    const auto color = [](std::int32_t value) { return Color(static_cast<std::uint32_t>(value)); };
    return BoardStyle{s.CellSize,          s.ThinPenWidth,     s.ThickPenWidth,
                      color(s.RobotColor), color(s.LineColor), color(s.CleanColor)};
}

}  // namespace robotsim
