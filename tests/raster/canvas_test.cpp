/*
 * Fixes the canvas's drawing rules with small pictures: which pixels lines, ellipses and fills
 * paint, what they report as changed, where the pen ends up, and what happens when colours run
 * out. Apart from the test of Reset, the tests start from WhiteCanvas or RingCanvas, draw, and
 * then compare a Sketch, single pixels or the changed rectangle. Pen width, colours and position
 * stay set on a canvas from one call to the next, so the order of calls matters.
 */
#include "raster/canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::kBlack;
using testing::kGreen;
using testing::kRed;

// Draws a picture as rows of characters: '#' black, '.' white, 'r' red, 'g' green, '?' other.
std::string Sketch(const Canvas& canvas, int left, int top, int right, int bottom) {
    // Right and bottom are exclusive, and the rectangle must lie inside the picture because Pixel
    // throws outside it.
    std::string out;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color c = canvas.Pixel(x, y);
            out += c == kBlack   ? '#'
                   : c == kWhite ? '.'
                   : c == kRed   ? 'r'
                   : c == kGreen ? 'g'
                                 : '?';
        }
        out += '\n';
    }
    return out;
}

Canvas WhiteCanvas(int width, int height) {
    Canvas canvas;
    canvas.Reset(width, height);
    // Reset marks the whole picture as changed, which would swallow the smaller rectangles the
    // tests look for.
    canvas.TakeDirtyRect();
    return canvas;
}

TEST(CanvasTest, ResetMakesAWhitePictureOfTheGivenSize) {
    Canvas canvas;
    canvas.Reset(3, 2);
    EXPECT_EQ(canvas.Width(), 3);
    EXPECT_EQ(canvas.Height(), 2);
    EXPECT_EQ(Sketch(canvas, 0, 0, 3, 2), "...\n...\n");
    // A word holds the colour under a top byte of 0xFF, so white has all its bits set.
    EXPECT_EQ(canvas.Words()[0], 0xFFFFFFFFu);
    EXPECT_THROW(canvas.Pixel(3, 0), std::out_of_range);
}

// Uses the pen of a fresh canvas, black and one pixel wide. The corner (5, 1) is left out by the
// first line and drawn as the start of the second; (5, 3) stays white although the pen is there.
TEST(CanvasTest, ThinLineStopsBeforeItsEndPointAndMovesThePen) {
    Canvas canvas = WhiteCanvas(8, 4);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 3);
    EXPECT_EQ(Sketch(canvas, 0, 0, 8, 4),
              "........\n"
              ".#####..\n"
              ".....#..\n"
              "........\n");
    EXPECT_EQ(canvas.PenPos(), (Point{5, 3}));
}

TEST(CanvasTest, ThinDiagonalLineTakesOnePixelPerStep) {
    Canvas canvas = WhiteCanvas(5, 5);
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 4);
    EXPECT_EQ(Sketch(canvas, 0, 0, 5, 5), "#....\n.#...\n..#..\n...#.\n.....\n");
}

// With width 5 the squared distance may be up to 6.25. Pixel (2, 3) is 4 + 1 = 5 from the start
// and belongs to the end cap; pixel (2, 2) is 4 + 4 = 8 and does not.
TEST(CanvasTest, WideLineIsACentredBandWithRoundEndsIncludingBothEndPoints) {
    Canvas canvas = WhiteCanvas(13, 9);
    canvas.SetPenWidth(5);
    canvas.MoveTo(4, 4);
    canvas.LineTo(8, 4);
    EXPECT_EQ(Sketch(canvas, 0, 0, 13, 9),
              ".............\n"
              ".............\n"
              "...#######...\n"
              "..#########..\n"
              "..#########..\n"
              "..#########..\n"
              "...#######...\n"
              ".............\n"
              ".............\n");
}

// Of the band's five rows, the two above row 0 are cut off.
TEST(CanvasTest, WideLineIsClippedAtThePictureEdge) {
    Canvas canvas = WhiteCanvas(6, 6);
    canvas.SetPenWidth(5);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    EXPECT_EQ(Sketch(canvas, 0, 0, 6, 4), "######\n######\n######\n......\n");
}

TEST(CanvasTest, EllipseFillsTheHalfOpenRectangleWithAnOutline) {
    Canvas canvas = WhiteCanvas(9, 9);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kRed);
    canvas.Ellipse(1, 1, 8, 8);
    EXPECT_EQ(Sketch(canvas, 0, 0, 9, 9),
              ".........\n"
              "...###...\n"
              "..#rrr#..\n"
              ".#rrrrr#.\n"
              ".#rrrrr#.\n"
              ".#rrrrr#.\n"
              "..#rrr#..\n"
              "...###...\n"
              ".........\n");
    // An ellipse does not move the pen.
    EXPECT_EQ(canvas.PenPos(), (Point{0, 0}));
}

// The rectangle is one pixel high but has no width, which is enough to make it empty.
TEST(CanvasTest, EmptyEllipseDrawsNothing) {
    Canvas canvas = WhiteCanvas(4, 4);
    canvas.Ellipse(2, 2, 2, 3);
    EXPECT_TRUE(canvas.TakeDirtyRect().Empty());
}

// A ring of black with a gap-free inside, and a white outside that the fill must not reach.
Canvas RingCanvas() {
    // Each line leaves out its end point and the next one starts there, so coming back to (1, 1)
    // closes the ring. The inside is rows and columns 2 to 4.
    Canvas canvas = WhiteCanvas(7, 7);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 5);
    canvas.LineTo(1, 5);
    canvas.LineTo(1, 1);
    canvas.TakeDirtyRect();
    return canvas;
}

TEST(CanvasTest, FloodFillStopsAtTheBoundaryColourAndKeepsIt) {
    Canvas canvas = RingCanvas();
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(3, 3, kBlack);
    EXPECT_EQ(Sketch(canvas, 0, 0, 7, 7),
              ".......\n"
              ".#####.\n"
              ".#ggg#.\n"
              ".#ggg#.\n"
              ".#ggg#.\n"
              ".#####.\n"
              ".......\n");
    // Only the inside is reported, not the ring that stopped the fill.
    EXPECT_EQ(canvas.TakeDirtyRect(), (PixelRect{2, 2, 5, 5}));
}

// A fill that stopped at its own colour would leave the column to the right of the wall white.
TEST(CanvasTest, FloodFillCrossesPixelsThatAlreadyHaveItsColour) {
    Canvas canvas = RingCanvas();
    canvas.SetPenColor(kGreen);
    canvas.MoveTo(3, 2);
    canvas.LineTo(3, 5);  // a green wall between the left and right columns of the inside
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(2, 2, kBlack);
    EXPECT_EQ(Sketch(canvas, 2, 2, 5, 5), "ggg\nggg\nggg\n");
}

// The seeds are a pixel of the ring itself, one left of the picture, and one in row 7, just below
// the last row.
TEST(CanvasTest, FloodFillFromTheBoundaryOrOutsideThePicturePaintsNothing) {
    Canvas canvas = RingCanvas();
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(1, 1, kBlack);
    canvas.FloodFill(-1, 3, kBlack);
    canvas.FloodFill(3, 7, kBlack);
    EXPECT_TRUE(canvas.TakeDirtyRect().Empty());
    EXPECT_EQ(Sketch(canvas, 0, 0, 7, 7), Sketch(RingCanvas(), 0, 0, 7, 7));
}

TEST(CanvasTest, FloodFillOutsideTheRingReachesThePictureEdgesOnly) {
    Canvas canvas = RingCanvas();
    canvas.SetBrushColor(kGreen);
    canvas.FloodFill(0, 0, kBlack);
    EXPECT_EQ(Sketch(canvas, 0, 0, 7, 7),
              "ggggggg\n"
              "g#####g\n"
              "g#...#g\n"
              "g#...#g\n"
              "g#...#g\n"
              "g#####g\n"
              "ggggggg\n");
}

// Every fill after the first crosses the colour of the one before. The last has i = 599, which is
// odd, so red remains.
TEST(CanvasTest, RepeatedFillsOfAlternatingColoursEachCoverTheRegion) {
    Canvas canvas = RingCanvas();
    for (int i = 0; i < 600; ++i) {
        canvas.SetBrushColor(i % 2 == 0 ? kGreen : kRed);
        canvas.FloodFill(3, 3, kBlack);
    }
    EXPECT_EQ(Sketch(canvas, 2, 2, 5, 5), "rrr\nrrr\nrrr\n");
}

TEST(CanvasTest, DirtyRectCollectsWhatChangedSinceItWasLastTaken) {
    Canvas canvas = WhiteCanvas(10, 10);
    canvas.MoveTo(1, 1);
    canvas.LineTo(3, 1);
    canvas.MoveTo(6, 7);
    canvas.LineTo(6, 9);
    // A single rectangle spans both lines, including the untouched pixels between them. The end
    // points (3, 1) and (6, 9) are not drawn, so the bottom edge is 9.
    EXPECT_EQ(canvas.TakeDirtyRect(), (PixelRect{1, 1, 7, 9}));
    EXPECT_TRUE(canvas.TakeDirtyRect().Empty());
}

// Colour number i of many distinct ones, none of them white.
Color Numbered(int i) {
    return Color(static_cast<std::uint32_t>(i) * 0x010203u + 0x000100u);
}

// A thin line one step long leaves out its end, so exactly one pixel is painted.
void PaintPixel(Canvas& canvas, int x, int y, Color color) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(color);
    canvas.MoveTo(x, y);
    canvas.LineTo(x + 1, y);
}

// A picture holds 256 colours at once. Colours that no pixel has any more make room for new
// ones; with all 256 in the picture, the nearest stands for a new one, and nothing else changes.
TEST(CanvasTest, ThePaletteMakesRoomAndFallsBackToTheNearestColour) {
    Canvas canvas = WhiteCanvas(256, 2);
    // Each colour replaces the one before in the same pixel, so the picture never holds more than
    // white and one other.
    for (int i = 1; i <= 600; ++i)
        PaintPixel(canvas, 0, 1, Numbered(i));
    EXPECT_EQ(canvas.Pixel(0, 1), Numbered(600));
    EXPECT_EQ(canvas.Pixel(1, 1), kWhite);

    Canvas full = WhiteCanvas(256, 2);
    // 255 colours in row 0 and the white left elsewhere make the full 256.
    for (int x = 0; x < 255; ++x)
        PaintPixel(full, x, 0, Numbered(x + 1));
    // Number 7 is 0x070F15 and this is 0x070F16, one off in a single byte, so 7 is nearer than 6
    // or 8.
    const Color near(Numbered(7).Bgr() + 1);
    PaintPixel(full, 10, 1, near);
    EXPECT_EQ(full.Pixel(10, 1), Numbered(7));
    for (int x = 0; x < 255; ++x)
        ASSERT_EQ(full.Pixel(x, 0), Numbered(x + 1)) << x;
    EXPECT_EQ(full.Pixel(255, 0), kWhite);
}

// Room made for an ellipse's brush keeps its pen, which no pixel has yet.
TEST(CanvasTest, RoomMadeForOneColourOfAnOperationKeepsTheOther) {
    Canvas canvas = WhiteCanvas(20, 20);
    for (int i = 1; i <= 254; ++i)
        PaintPixel(canvas, 0, 0, Numbered(i));  // 255 colours, all but two unused
    canvas.SetPenColor(kRed);
    canvas.SetBrushColor(kGreen);
    canvas.Ellipse(4, 4, 16, 16);
    EXPECT_EQ(canvas.Pixel(10, 4), kRed);
    EXPECT_EQ(canvas.Pixel(10, 10), kGreen);
    // Making room must also spare a colour that only this one pixel still uses.
    EXPECT_EQ(canvas.Pixel(0, 0), Numbered(254));
}

}  // namespace
}  // namespace robotsim
