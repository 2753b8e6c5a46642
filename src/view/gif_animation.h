#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster/canvas.h"

namespace robotsim {

// An animated GIF of pictures of one size, encoded by giflib: the first frame whole, every
// later one as the rectangle in which it differs from the one before (the rest is kept from
// it), all on one palette of the pictures' colours. The board's pictures have a handful of
// colours; a picture with more than 256 cannot be stored, and says so.
class GifAnimation {
  public:
    // speed plays the animation that many times as fast as the delays given.
    GifAnimation(int width, int height, int speed = 1);

    // Adds a picture, shown for delayMs (GIF counts hundredths of a second: rounded, and at
    // least 2, which is as fast as viewers play). A picture equal to the one before is stored
    // as one unchanged pixel.
    void AddFrame(const Canvas& picture, std::uint32_t delayMs);
    // Lengthens the time the last picture is shown.
    void AddToLastDelay(std::uint32_t delayMs) {
        if (!frames_.empty())
            frames_.back().DelayMs += delayMs;
    }
    std::size_t FrameCount() const { return frames_.size(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The file's bytes. Throws FileError when the pictures cannot be encoded.
    std::string Encode() const;

  private:
    struct Frame {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Indices;  // row by row
        std::uint32_t DelayMs = 0;
    };
    std::uint8_t IndexOf(std::uint32_t colour);

    int width_;
    int height_;
    int speed_;
    std::vector<std::uint32_t> last_;  // the picture so far
    std::vector<std::uint32_t> palette_;
    std::vector<Frame> frames_;
};

}  // namespace robotsim
