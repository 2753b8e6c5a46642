#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "raster/canvas.h"
#include "raster/color.h"

namespace robotsim {

// An animated GIF of pictures of one size, encoded by giflib as the pictures come: the first
// frame whole, every later one as the rectangle in which it differs from the one before (the
// rest is kept from it). The file's bytes go to a sink as they are made, so that an animation
// of a million steps takes no more memory than one of ten. A frame is written once the next
// one comes (or Finish), when the time it is shown is known.
//
// The file has one colour table, of the colours the pictures are expected to have; a frame
// with another colour carries a table of its own. A picture with more than 256 colours cannot
// be stored, and says so. Every call that writes throws FileError when the pictures cannot be
// encoded, or throws again what the sink threw.
class GifAnimation {
  public:
    using Sink = std::function<void(std::string_view bytes)>;

    // speed plays the animation that many times as fast as the delays given.
    GifAnimation(int width, int height, int speed, const std::vector<Color>& colours, Sink sink);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Adds a picture, shown for delayMs (GIF counts hundredths of a second: rounded, and at
    // least 2, which is as fast as viewers play). A picture equal to the one before is stored
    // as one unchanged pixel. The picture is compared with the one before in every row.
    void AddFrame(const Canvas& picture, std::uint32_t delayMs = 0);
    // The same, for a picture that differs from the one before only within changed (as a
    // canvas's dirty rectangle tells): only those rows are looked at.
    void AddFrame(const Canvas& picture, const PixelRect& changed, std::uint32_t delayMs = 0);
    // Lengthens the time the last picture is shown.
    void AddToLastDelay(std::uint32_t delayMs) { pending_.DelayMs += delayMs; }
    // Writes the last frame and the end of the file.
    void Finish();

    std::size_t FrameCount() const { return frames_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    struct Frame {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Indices;  // row by row, into the file's colours
        std::uint32_t DelayMs = 0;
        bool OwnColours = false;  // a colour the file's table has not
    };
    struct Encoder;
    std::uint8_t IndexOf(std::uint32_t colour);
    void WritePending();

    int width_;
    int height_;
    int speed_;
    std::vector<std::uint32_t> palette_;  // 0xFFBBGGRR, the file's table first
    std::size_t fileColours_ = 0;         // how many of palette_ the file's table holds
    std::vector<std::uint8_t> last_;      // the picture so far, as indices into palette_
    Frame pending_;
    std::size_t frames_ = 0;
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace robotsim
