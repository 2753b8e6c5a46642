#pragma once

#include <cstdint>
#include <vector>

#include "raster/pixel_store.h"

namespace robotsim {

// The pixels of the ellipse inscribed in a width x height rectangle, from its top-left corner:
// each row's run, the part of it that is inside rather than outline, and the pixels of every
// row in a pen and a brush colour. They depend on the size and the colours alone, and most
// ellipses are the robot, at one size and in one pair of colours, so they are worked out once.
//
// Pixel centres are compared at twice the scale, so the rectangle's centre and radii are whole
// numbers. Each row is one run of pixels, symmetric about the centre; a pixel is on the outline
// when a neighbour beside, above or below lies outside the ellipse.
class EllipseShape {
  public:
    struct Row {
        int Left = 1;  // the run, empty while Left > Right
        int Right = 0;
        int InnerLeft = 1;  // its inside, empty while InnerLeft > InnerRight
        int InnerRight = 0;
    };

    // The rows of a width x height ellipse, each of both counts at least 1.
    const std::vector<Row>& Rows(int width, int height);
    // The rows' pixels, `width` a row, in the colours given; only each run's are meaningful.
    const PixelIndex* Pixels(int width, int height, PixelIndex pen, PixelIndex brush);

  private:
    std::vector<Row> rows_;
    int width_ = 0;
    int height_ = 0;
    std::vector<PixelIndex> pixels_;
    PixelIndex pen_ = 0;
    PixelIndex brush_ = 0;
    bool pixelsMade_ = false;
};

}  // namespace robotsim
