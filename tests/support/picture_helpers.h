#pragma once

#include <iomanip>
#include <ostream>
#include <vector>

#include "raster/canvas.h"
#include "view/board_style.h"

namespace robotsim {

// Colours print as their 0xBBGGRR value in test failures.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "0x" << std::hex << std::setw(6) << std::setfill('0') << color.Bgr() << std::dec;
}

}  // namespace robotsim

namespace robotsim::testing {

inline constexpr Color kBlack{0x000000};
inline constexpr Color kRed{0x0000FF};
inline constexpr Color kGreen{0x008000};

// The board's drawing constants: 25-pixel cells, pens of 1 and 5, a red robot, black lines and
// dark green marks.
inline constexpr BoardStyle kStyle{25, 1, 5, kRed, kBlack, kGreen};

inline std::vector<Color> PixelsOf(const Canvas& canvas) {
    std::vector<Color> pixels;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    }
    return pixels;
}

// How many interior pixels (offsets 1 to CellSize - 1) of a 25-pixel cell have the colour.
inline int CountInCell(const Canvas& canvas, int col, int row, Color color) {
    int n = 0;
    for (int dy = 1; dy <= 24; ++dy) {
        for (int dx = 1; dx <= 24; ++dx) {
            if (canvas.Pixel(col * 25 + dx, row * 25 + dy) == color)
                ++n;
        }
    }
    return n;
}

// True when every interior pixel of the cell that is not a line, frame or band pixel has the
// colour (cells on the edge lose two pixels to the frame on that side).
inline bool CellIsAll(const Canvas& canvas, int col, int row, Color color) {
    return CountInCell(canvas, col, row, color) + CountInCell(canvas, col, row, kBlack) == 24 * 24;
}

}  // namespace robotsim::testing
