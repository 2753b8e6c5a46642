// A picture kept as its difference from another: written back over that other, it is the same
// picture, every pixel and the drawing state, and fills on it stop where they stopped on it.
#include "raster/picture_difference.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::kBlack;
using testing::kGreen;
using testing::kRed;

std::vector<std::uint32_t> Pixels(const Canvas& canvas) {
    return canvas.Words();
}

// A box of black lines with a red disc over its right side, filled green inside.
void DrawBase(Canvas& canvas) {
    canvas.Reset(40, 30);
    canvas.SetPenColor(kBlack);
    canvas.MoveTo(5, 5);
    for (const Point p : {Point{30, 5}, Point{30, 25}, Point{5, 25}, Point{5, 5}})
        canvas.LineTo(p.X, p.Y);
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(10, 10, kBlack);
}

TEST(PictureDifferenceTest, WritingItBackGivesThePictureAndFillsStopAsOnIt) {
    Canvas base;
    DrawBase(base);
    Canvas wanted;
    DrawBase(wanted);
    // A disc over the box's right side, so that a fill inside now reaches outside it.
    wanted.SetPenColor(kRed);
    wanted.SetBrushColor(kRed);
    wanted.Ellipse(26, 12, 35, 20);
    wanted.SetPenWidth(3);
    wanted.MoveTo(7, 8);

    const PictureDifference difference = DifferenceOf(base, wanted);
    EXPECT_FALSE(difference.Runs.empty());
    EXPECT_LT(difference.Runs.size(), 20u);  // a run a row of the disc
    ApplyDifference(base, difference);
    EXPECT_EQ(Pixels(base), Pixels(wanted));
    EXPECT_EQ(base.PenWidth(), 3);
    EXPECT_EQ(base.PenPos(), (Point{7, 8}));
    EXPECT_EQ(base.BrushColor(), kRed);

    const Color blue(0xFF0000);
    base.SetBrushColor(blue);
    wanted.SetBrushColor(blue);
    base.FloodFill(10, 10, kBlack);
    wanted.FloodFill(10, 10, kBlack);
    EXPECT_EQ(Pixels(base), Pixels(wanted));
    EXPECT_EQ(base.Pixel(38, 2), blue);  // reached through the disc
}

TEST(PictureDifferenceTest, RunsOutsideThePictureOrAcrossARowAreLeftOut) {
    Canvas canvas;
    canvas.Reset(4, 3);
    const std::uint32_t red = kRed.Bgr() | 0xFF000000u;
    const std::vector<PixelRun> runs{{2, 2, red}, {3, 2, red}, {12, 1, red}, {11, 1, red}};
    canvas.WriteRuns(runs);
    EXPECT_EQ(canvas.Pixel(2, 0), kRed);
    EXPECT_EQ(canvas.Pixel(3, 0), kRed);
    EXPECT_EQ(canvas.Pixel(0, 1), kWhite);  // {3, 2} would have crossed into the next row
    EXPECT_EQ(canvas.Pixel(3, 2), kRed);
    EXPECT_TRUE(DifferenceOf(canvas, canvas).Runs.empty());
}

}  // namespace
}  // namespace robotsim
