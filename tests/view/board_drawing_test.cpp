#include "view/board_drawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::CountInCell;
using testing::kBlack;
using testing::kGreen;
using testing::kRed;

using testing::kStyle;

// Dereferences the result without a check, so the value must be one that FromValue accepts; the
// tests here pass 0 to 3.
Heading H(int value) {
    return *Heading::FromValue(value);
}

// The y values at which column x of the picture is black, and likewise for rows.
std::set<int> BlackRowsInColumn(const Canvas& c, int x) {
    std::set<int> ys;
    for (int y = 0; y < c.Height(); ++y) {
        if (c.Pixel(x, y) == kBlack)
            ys.insert(y);
    }
    return ys;
}
std::set<int> BlackColumnsInRow(const Canvas& c, int y) {
    std::set<int> xs;
    for (int x = 0; x < c.Width(); ++x) {
        if (c.Pixel(x, y) == kBlack)
            xs.insert(x);
    }
    return xs;
}

// The width is 15 * 25 + 1 = 376, the extra pixel being the closing grid line. Column 372 and row
// 222 are the last ones before the frame, so a frame one pixel too thick would turn them wholly
// black.
TEST(PrepareBoardPictureTest, DefaultBoardHasItsGridAndAThreePixelFrame) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 15, 9);
    ASSERT_EQ(canvas.Width(), 376);
    ASSERT_EQ(canvas.Height(), 226);

    std::set<int> horizontal{0, 1, 2, 223, 224, 225};
    for (int y = 25; y <= 200; y += 25)
        horizontal.insert(y);
    std::set<int> vertical{0, 1, 2, 373, 374, 375};
    for (int x = 25; x <= 350; x += 25)
        vertical.insert(x);
    EXPECT_EQ(BlackRowsInColumn(canvas, 12), horizontal);
    EXPECT_EQ(BlackRowsInColumn(canvas, 372), horizontal);
    EXPECT_EQ(BlackColumnsInRow(canvas, 12), vertical);
    EXPECT_EQ(BlackColumnsInRow(canvas, 222), vertical);
    EXPECT_EQ(CountInCell(canvas, 7, 4, kWhite), 24 * 24);
}

// With 2 * 25 + 1 = 51 pixels a side, only the grid line at 25 remains between the two frames.
TEST(PrepareBoardPictureTest, SmallestBoardIs51PixelsSquare) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 2, 2);
    ASSERT_EQ(canvas.Width(), 51);
    ASSERT_EQ(canvas.Height(), 51);
    const std::set<int> lines{0, 1, 2, 25, 48, 49, 50};
    EXPECT_EQ(BlackRowsInColumn(canvas, 10), lines);
    EXPECT_EQ(BlackColumnsInRow(canvas, 40), lines);
}

TEST(PrepareBoardPictureTest, LeavesNothingOfTheBoardBefore) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 30, 30);
    // Drawing the robot leaves the pen one pixel wide, so the width of 5 expected below shows that
    // preparing the board again also resets the pen.
    DrawRobot(canvas, kStyle, {1, 1}, H(0), true);
    PrepareBoardPicture(canvas, kStyle, 2, 2);
    Canvas fresh;
    PrepareBoardPicture(fresh, kStyle, 2, 2);
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 51; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), fresh.Pixel(x, y));
    }
    EXPECT_EQ(canvas.PenWidth(), 5);
    EXPECT_EQ(canvas.PenPos(), (Point{0, 0}));
}

// Both cells are painted after the wall, so a fill that ran over the band would show. Cell (1, 1)
// spans x = 26 to 49 and loses columns 48 and 49 to the band, which leaves 22 green columns of 24.
// The pen ends at lattice point (2, 1), which is pixel (50, 25).
TEST(DrawBorderSegmentTest, BandReachesTwoPixelsIntoEachCellAndSurvivesPaintCell) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 15, 9);
    DrawBorderSegment(canvas, kStyle, {2, 2}, {2, 1});  // between cells (1, 1) and (2, 1)
    PaintCell(canvas, kStyle, {1, 1}, true);
    PaintCell(canvas, kStyle, {2, 1}, false);

    // Row 37 crosses the middle of both cells: band x = 48..52 around the line x = 50.
    for (int x = 26; x <= 74; ++x) {
        const Color expected = (x >= 48 && x <= 52) ? kBlack : (x < 48 ? kGreen : kWhite);
        EXPECT_EQ(canvas.Pixel(x, 37), expected) << "x = " << x;
    }
    EXPECT_EQ(CountInCell(canvas, 1, 1, kBlack), 2 * 24);
    EXPECT_EQ(CountInCell(canvas, 1, 1, kGreen), 22 * 24);
    EXPECT_EQ(canvas.PenPos(), (Point{50, 25}));
}

TEST(DrawRobotTest, DiscCoversOffsetsTwoToTwentyTwo) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 15, 9);
    DrawRobot(canvas, kStyle, {3, 2}, H(2), false);  // facing South: the line stays in column 12
    const int x0 = 75;
    const int y0 = 50;
    for (int d = 0; d <= 24; ++d) {
        const bool inDisc = d >= 2 && d <= 22;
        // Offset 12 is excepted because the blue heading line starts at the centre and covers the
        // red there.
        EXPECT_EQ(canvas.Pixel(x0 + d, y0 + 12) == kRed, inDisc && d != 12) << "offset " << d;
        // Five pixels into the cell the disc is narrower: red runs from 5 to 19, seven pixels
        // either side of the centre.
        EXPECT_EQ(canvas.Pixel(x0 + 5, y0 + d) == kRed, d >= 5 && d <= 19) << "offset " << d;
    }
    EXPECT_EQ(canvas.Pixel(x0 + 1, y0 + 1), kWhite);
    EXPECT_EQ(canvas.PenWidth(), 1);
    EXPECT_EQ(canvas.PenColor(), kBlue);
    EXPECT_EQ(canvas.BrushColor(), kRed);
}

struct HeadingLine {
    int heading;
    int endX;  // offsets in the cell of the line's end point, which stays background
    int endY;
};

// GoogleTest prints a failing parameter with this operator; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const HeadingLine& h) {
    return out << "heading " << h.heading;
}

class HeadingLineTest : public ::testing::TestWithParam<HeadingLine> {};

TEST_P(HeadingLineTest, RunsTwelvePixelsFromTheCentreTowardsTheHeading) {
    const HeadingLine line = GetParam();
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 15, 9);
    DrawRobot(canvas, kStyle, {4, 3}, H(line.heading), true);
    const int x0 = 100;
    const int y0 = 75;
    // Gives a step of -1, 0 or 1 for each axis. Heading 0 ends at (12, 0), so stepX is 0 and stepY
    // is (0 - 12) / 12 = -1: the line climbs from offset 12 to 1 and stops short of 0.
    const int stepX = (line.endX - 12) / 12;
    const int stepY = (line.endY - 12) / 12;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(canvas.Pixel(x0 + 12 + i * stepX, y0 + 12 + i * stepY), kBlue) << "pixel " << i;
    }
    const Color end = canvas.Pixel(x0 + line.endX, y0 + line.endY);
    EXPECT_NE(end, kBlue);
    EXPECT_EQ(CountInCell(canvas, 4, 3, kBlue), 12);
    EXPECT_EQ(canvas.PenPos(), (Point{x0 + line.endX, y0 + line.endY}));
}

INSTANTIATE_TEST_SUITE_P(Headings, HeadingLineTest,
                         ::testing::Values(HeadingLine{0, 12, 0}, HeadingLine{1, 24, 12},
                                           HeadingLine{2, 12, 24}, HeadingLine{3, 0, 12}));

// In the corner cell the frame covers offsets 1 and 2, so (3, 3) is the first background pixel and
// (24, 24) the last before the grid line.
TEST(DrawRobotTest, OnACleanedCellTheBackgroundIsCleanColour) {
    Canvas canvas;
    PrepareBoardPicture(canvas, kStyle, 15, 9);
    DrawRobot(canvas, kStyle, {0, 0}, H(1), true);
    EXPECT_EQ(canvas.Pixel(3, 3), kGreen);
    EXPECT_EQ(canvas.Pixel(24, 24), kGreen);
    EXPECT_EQ(canvas.Pixel(8, 12), kRed);
    EXPECT_EQ(CountInCell(canvas, 0, 0, kWhite), 0);
}

TEST(PaintCellTest, ErasesTheRobotCompletely) {
    for (const bool cleaned : {false, true}) {
        Canvas canvas;
        PrepareBoardPicture(canvas, kStyle, 15, 9);
        // The robot is drawn on the opposite background, so a pixel that PaintCell missed would
        // keep a wrong colour.
        DrawRobot(canvas, kStyle, {5, 5}, H(0), !cleaned);
        // Discards the area gathered by the drawing so far, so the next call reports PaintCell's
        // alone. Its right and bottom are exclusive: 126 to 150 is 24 pixels.
        canvas.TakeDirtyRect();
        PaintCell(canvas, kStyle, {5, 5}, cleaned);
        EXPECT_EQ(CountInCell(canvas, 5, 5, cleaned ? kGreen : kWhite), 24 * 24);
        EXPECT_EQ(canvas.TakeDirtyRect(), (PixelRect{126, 126, 150, 150}));
    }
}

}  // namespace
}  // namespace robotsim
