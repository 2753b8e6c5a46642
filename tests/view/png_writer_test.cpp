/*
 * Encodes canvases as PNG and has libpng decode them, so the encoder is judged by a reader that
 * shares none of its logic. Sample makes the picture, EncodePng turns it into bytes and Decode
 * gives back colours to compare with the canvas. The remaining tests cover size, damaged bytes and
 * what SavePng leaves on disk.
 */
#include "view/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::kGreen;
using testing::kRed;

// Decodes a PNG with libpng, which checks every chunk's CRC and the zlib stream's checksum.
// Gives the pixels as 0xBBGGRR colours, or nothing when libpng refuses the file.
std::optional<std::vector<Color>> Decode(const std::string& png, int& width, int& height) {
    // libpng needs the structure zeroed and its version set before reading begins. The width and
    // height passed in are written only on success.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return std::nullopt;
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer from the format: three bytes a
    // pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return std::nullopt;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<Color> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        pixels.emplace_back(rgb[i] | (rgb[i + 1] << 8) | (rgb[i + 2] << 16));
    return pixels;
}

// A picture with every colour of the board: white, black lines, a green fill and a red disc.
Canvas Sample(int width, int height) {
    // The line has to come before the fill, which it holds to the upper part. At 51 x 51 it lies
    // around y = 25, and the ellipse's box starts at y = 29, clear of its five pixels.
    Canvas canvas;
    canvas.Reset(width, height);
    canvas.SetPenWidth(5);
    canvas.MoveTo(0, height / 2);
    canvas.LineTo(width, height / 2);
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(1, 1, testing::kBlack);
    canvas.SetPenColor(kRed);
    canvas.SetBrushColor(kRed);
    canvas.Ellipse(2, height / 2 + 4, width - 2, height - 1);
    return canvas;
}

TEST(PngWriterTest, AnIndependentDecoderReadsBackEveryPixel) {
    // The unequal sides of 3 x 2 would reveal a swapped width and height.
    for (const auto& [w, h] : {std::pair{3, 2}, std::pair{51, 51}, std::pair{751, 751}}) {
        const Canvas canvas = Sample(w, h);
        int width = 0;
        int height = 0;
        const auto pixels = Decode(EncodePng(canvas), width, height);
        ASSERT_TRUE(pixels.has_value()) << w << " x " << h;
        EXPECT_EQ(width, w);
        EXPECT_EQ(height, h);
        EXPECT_EQ(*pixels, testing::PixelsOf(canvas)) << w << " x " << h;
    }
}

TEST(PngWriterTest, PicturesAreCompressed) {
    const std::string png = EncodePng(Sample(751, 751));
    // A twentieth of the raw RGB size: 1,692,003 bytes uncompressed, so the limit is 84,600.
    EXPECT_LT(png.size(), 751u * 751u * 3u / 20u);
}

TEST(PngWriterTest, ADamagedFileFailsItsChecksums) {
    std::string png = EncodePng(Sample(51, 51));
    int width = 0;
    int height = 0;
    std::string header = png;
    // The signature takes 8 bytes and the chunk's length and type 8 more, so the width is at 16 to
    // 19 and the height starts at 20.
    header[20] ^= 0x01;  // the height, inside the CRC of IHDR
    EXPECT_FALSE(Decode(header, width, height).has_value());
    std::string data = png;
    // The closing IEND chunk takes 12 bytes and the CRC before it 4, so the twentieth byte from
    // the end still belongs to the preceding chunk's data.
    data[data.size() - 20] ^= 0x01;  // inside the compressed pixels
    EXPECT_FALSE(Decode(data, width, height).has_value());
}

TEST(PngWriterTest, SaveWritesTheFileAndReplacesAnOldOne) {
    const std::string path = ::testing::TempDir() + "/png-writer-" + std::to_string(::getpid());
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before SavePng runs. The process id in the name keeps parallel runs apart.
    std::ofstream(path) << "old";
    const Canvas canvas = Sample(51, 51);
    SavePng(canvas, path);
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, EncodePng(canvas));
    std::filesystem::remove(path);
}

TEST(PngWriterTest, SaveToAnUnwritablePathFailsWithAClearError) {
    Canvas canvas;
    canvas.Reset(2, 2);
    // A missing folder makes the write fail whatever rights the user running the test has.
    const std::string path = ::testing::TempDir() + "/no-such-dir/picture.png";
    try {
        SavePng(canvas, path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write file " + path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace robotsim
