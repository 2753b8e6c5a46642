#include "view/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/errors.h"

namespace robotsim {
namespace {

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Reads back the pixel rows of a PNG whose IDAT holds stored deflate blocks.
std::string StoredImageData(const std::string& png) {
    std::size_t pos = 8;
    std::string zlib;
    while (pos + 8 <= png.size()) {
        const std::uint32_t length = BigEndian(png, pos);
        const std::string type = png.substr(pos + 4, 4);
        if (type == "IDAT")
            zlib += png.substr(pos + 8, length);
        pos += 12 + length;
    }
    std::string raw;
    std::size_t at = 2;
    bool last = false;
    while (!last && at + 5 <= zlib.size()) {
        last = (zlib[at] & 1) != 0;
        const std::size_t len =
            static_cast<unsigned char>(zlib[at + 1]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(zlib[at + 2])) << 8);
        raw += zlib.substr(at + 5, len);
        at += 5 + len;
    }
    return raw;
}

TEST(PngWriterTest, WritesTheHeaderAndEveryPixelAsRgb) {
    Canvas canvas;
    canvas.Reset(3, 2);
    canvas.SetPenColor(0x0000FF);  // red
    canvas.MoveTo(0, 1);
    canvas.LineTo(2, 1);
    std::ostringstream out;
    WritePng(canvas, out);
    const std::string png = out.str();

    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(png, 16), 3u);
    EXPECT_EQ(BigEndian(png, 20), 2u);
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    const std::string expected = std::string("\0", 1) + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF" +
                                 std::string("\0", 1) +
                                 std::string("\xFF\0\0\xFF\0\0\xFF\xFF\xFF", 9);
    EXPECT_EQ(StoredImageData(png), expected);
}

TEST(PngWriterTest, LargePicturesSpanSeveralBlocks) {
    Canvas canvas;
    canvas.Reset(751, 751);
    std::ostringstream out;
    WritePng(canvas, out);
    EXPECT_EQ(StoredImageData(out.str()).size(), 751u * (1 + 3 * 751));
}

TEST(PngWriterTest, SaveToAnUnwritablePathFailsWithAClearError) {
    Canvas canvas;
    canvas.Reset(2, 2);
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
