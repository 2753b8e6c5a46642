#include "view/gif_animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::kBlack;
using testing::kGreen;
using testing::kRed;

// Every frame of a GIF as a viewer shows it: each drawn over the ones before, with its own
// colour table where it has one, decoded by giflib's reader. Empty when the file is refused.
std::vector<std::vector<Color>> Frames(const std::string& gif) {
    struct Source {
        const std::string& Bytes;
        std::size_t At = 0;
    } source{gif};
    const auto read = [](GifFileType* file, GifByteType* into, int length) {
        auto* from = static_cast<Source*>(file->UserData);
        const std::size_t n =
            std::min(static_cast<std::size_t>(length), from->Bytes.size() - from->At);
        std::memcpy(into, from->Bytes.data() + from->At, n);
        from->At += n;
        return static_cast<int>(n);
    };
    int error = 0;
    GifFileType* file = DGifOpen(&source, read, &error);
    if (!file || DGifSlurp(file) != GIF_OK)
        return {};
    std::vector<Color> screen(static_cast<std::size_t>(file->SWidth * file->SHeight));
    std::vector<std::vector<Color>> frames;
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        for (int y = 0; y < image.ImageDesc.Height; ++y) {
            for (int x = 0; x < image.ImageDesc.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
                screen[static_cast<std::size_t>((image.ImageDesc.Top + y) * file->SWidth +
                                                image.ImageDesc.Left + x)] =
                    Color(c.Red | (c.Green << 8) | (c.Blue << 16));
            }
        }
        frames.push_back(screen);
    }
    DGifCloseFile(file, &error);
    return frames;
}

class GifAnimationTest : public ::testing::Test {
  protected:
    GifAnimationTest() { picture.Reset(30, 20); }
    // Draws a short black line at x, which changes only the rows from y to y + 3.
    PixelRect Line(int x, int y, Color colour = kBlack) {
        picture.TakeDirtyRect();
        picture.SetPenColor(colour);
        picture.MoveTo(x, y);
        picture.LineTo(x, y + 3);
        return picture.TakeDirtyRect();
    }

    Canvas picture;
    std::string bytes;
    GifAnimation::Sink sink = [this](std::string_view more) { bytes.append(more); };
};

// Each frame is the picture as it was added, whether the rectangle it may differ in was told
// or found; the file grows as frames come, not only at the end.
TEST_F(GifAnimationTest, EachFrameIsThePictureAddedAndTheFileGrowsAsTheyCome) {
    GifAnimation gif(30, 20, 1, {kWhite, kBlack}, sink);
    std::vector<std::vector<Color>> shown{testing::PixelsOf(picture)};
    gif.AddFrame(picture, 100);
    std::vector<std::size_t> sizes;
    for (int k = 0; k < 6; ++k) {
        const PixelRect changed = Line(2 + 4 * k, 1 + 2 * k);
        if (k % 2 == 0)
            gif.AddFrame(picture, changed, 50);
        else
            gif.AddFrame(picture, 50);
        shown.push_back(testing::PixelsOf(picture));
        sizes.push_back(bytes.size());
    }
    gif.AddFrame(picture);  // unchanged: one pixel, as it is
    shown.push_back(testing::PixelsOf(picture));
    gif.Finish();
    EXPECT_GT(sizes[1], 0u) << "nothing was written before the end";
    EXPECT_LT(sizes[1], sizes[5]);
    EXPECT_EQ(gif.FrameCount(), 8u);
    EXPECT_EQ(Frames(bytes), shown);
}

// A colour that the file's table lacks comes in a table of the frame's own.
TEST_F(GifAnimationTest, AColourTheFileLacksComesInTheFramesOwnTable) {
    GifAnimation gif(30, 20, 1, {kWhite}, sink);
    gif.AddFrame(picture);
    std::vector<std::vector<Color>> shown{testing::PixelsOf(picture)};
    for (const Color colour : {kRed, kGreen, kRed}) {
        gif.AddFrame(picture, Line(5, 5, colour));
        shown.push_back(testing::PixelsOf(picture));
    }
    gif.Finish();
    EXPECT_EQ(Frames(bytes), shown);
}

// A sink that cannot take the bytes (a full disk) is told as the file's error, by the first
// call that writes.
TEST_F(GifAnimationTest, ASinkThatFailsIsToldAsTheFilesError) {
    GifAnimation gif(30, 20, 1, {kWhite, kBlack},
                     [](std::string_view) { throw FileError("Cannot write file a.gif"); });
    gif.AddFrame(picture);  // held until the time it is shown is known
    try {
        gif.AddFrame(picture, Line(3, 3));
        gif.Finish();
        FAIL() << "finished";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Cannot write file a.gif");
    }
}

}  // namespace
}  // namespace robotsim
