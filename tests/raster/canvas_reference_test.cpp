// The canvas against its rules applied one pixel at a time, over random sequences of every
// primitive: the canvas finds runs and keeps a mask of the fills' boundary colour beside the
// pixels, and any slip in either shows here as a pixel or a changed rectangle that differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "raster/canvas.h"
#include "support/picture_helpers.h"

namespace robotsim {
namespace {

using testing::kBlack;
using testing::kGreen;
using testing::kRed;

// The primitives' rules, each pixel decided on its own.
class ReferenceCanvas {
  public:
    // The changed rectangle is replaced rather than extended, because an old one could reach
    // beyond the new size.
    void Reset(int width, int height) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * height, kWhite);
        dirty_ = PixelRect{0, 0, width, height};
    }
    // There is no range check, so callers must stay inside the picture. The index is widened
    // before the multiplication.
    Color Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Taking the rectangle empties it, so both canvases must be asked at the same moments to stay
    // comparable.
    PixelRect TakeDirtyRect() { return std::exchange(dirty_, PixelRect{}); }

    // Bresenham's line with dy held negative, leaving out the end point. From (0, 0) to (4, 2) the
    // error starts at 4 - 2 = 2 and the pixels are (0, 0), (1, 1), (2, 1) and (3, 2). A line of no
    // length puts nothing and marks nothing.
    void ThinLine(Point from, Point to, Color pen) {
        const int dx = std::abs(to.X - from.X);
        const int dy = -std::abs(to.Y - from.Y);
        int error = dx + dy;
        Point p = from;
        PixelRect drawn;
        while (p != to) {
            Put(p.X, p.Y, pen);
            // Points off the picture count here too; MarkDirty clips the whole line's box
            // afterwards.
            drawn.Unite(PixelRect{p.X, p.Y, p.X + 1, p.Y + 1});
            // Both tests use the error as it was before the step, and both may pass, which gives a
            // diagonal step.
            const int doubled = 2 * error;
            if (doubled >= dy) {
                error += dy;
                p.X += from.X < to.X ? 1 : -1;
            }
            if (doubled <= dx) {
                error += dx;
                p.Y += from.Y < to.Y ? 1 : -1;
            }
        }
        MarkDirty(drawn);
    }

    // A pixel is painted when its centre lies within half the width of the segment. To stay in
    // integers, both sides are squared and multiplied by 4 and by Scale. For a width of 3 the
    // limit is 9: a diagonal neighbour of an end point gives 4 * 2 = 8 and is painted, while a
    // pixel two away gives 16 and is not.
    void ThickLine(Point from, Point to, int width, Color pen) {
        const std::int64_t w2 = static_cast<std::int64_t>(width) * width;
        // The extra pixel also widens the rectangle marked as changed, so the canvas must report
        // the same margin.
        const int reach = width / 2 + 1;
        // For a line far off the picture the left can exceed the right, or the top the bottom, and
        // the loops then paint nothing.
        const PixelRect box{std::max(std::min(from.X, to.X) - reach, 0),
                            std::max(std::min(from.Y, to.Y) - reach, 0),
                            std::min(std::max(from.X, to.X) + reach, width_ - 1) + 1,
                            std::min(std::max(from.Y, to.Y) + reach, height_ - 1) + 1};
        for (int y = box.Top; y < box.Bottom; ++y) {
            for (int x = box.Left; x < box.Right; ++x) {
                if (4 * SegmentDistance2(x, y, from, to) <= w2 * Scale(from, to))
                    Put(x, y, pen);
            }
        }
        MarkDirty(box);
    }

    void Ellipse(int x1, int y1, int x2, int y2, Color pen, Color brush) {
        if (x2 <= x1 || y2 <= y1)
            return;
        const std::int64_t rx = x2 - x1;
        const std::int64_t ry = y2 - y1;
        // Tests the pixel's centre against the ellipse, with all lengths doubled to avoid halves
        // and the division multiplied out. In the rectangle from (1, 1) to (8, 8), pixel (3, 1)
        // has dx -2 and dy -6, and 4 + 36 is within 49; pixel (2, 1) has dx -4, and 16 + 36 is
        // not.
        const auto inside = [&](int x, int y) {
            if (y < y1 || y >= y2)
                return false;
            const std::int64_t dx = 2 * static_cast<std::int64_t>(x) + 1 - (x1 + x2);
            const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - (y1 + y2);
            return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
        };
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if (!inside(x, y))
                    continue;
                // Only the four direct neighbours count, and they are judged by the shape alone.
                // An ellipse cut off by the picture's side therefore gets no outline along that
                // side.
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
                                  !inside(x, y + 1);
                Put(x, y, edge ? pen : brush);
            }
        }
        // The whole rectangle counts as changed, including corners the ellipse leaves alone.
        MarkDirty(PixelRect{x1, y1, x2, y2});
    }

    // Spreads through every colour except the boundary, including pixels that already have the
    // brush colour. A start outside the picture or on the boundary paints and marks nothing.
    void FloodFill(int x, int y, Color boundary, Color brush) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || Pixel(x, y) == boundary)
            return;
        // Pixels are marked when queued, not when taken out, so none is queued twice. The same
        // marks later say which pixels to paint.
        std::vector<bool> seen(pixels_.size());
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[static_cast<std::size_t>(y) * width_ + x] = true;
        PixelRect reached;
        while (!todo.empty()) {
            const auto [px, py] = todo.back();
            todo.pop_back();
            reached.Unite(PixelRect{px, py, px + 1, py + 1});
            const std::pair<int, int> next[] = {
                {px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
            for (const auto& [nx, ny] : next) {
                // For a negative coordinate this index is meaningless, so the range checks must
                // stay ahead of its use in the condition below.
                const std::size_t i = static_cast<std::size_t>(ny) * width_ + nx;
                if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_ && !seen[i] &&
                    pixels_[i] != boundary) {
                    seen[i] = true;
                    todo.emplace_back(nx, ny);
                }
            }
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i])
                pixels_[i] = brush;
        }
        MarkDirty(reached);
    }

  private:
    // The segment's squared length, or 1 for a segment of one point.
    static std::int64_t Scale(Point a, Point b) {
        // With 0 for a single point, both sides of ThickLine's comparison would be 0 and its whole
        // box would be painted.
        const std::int64_t sx = b.X - a.X;
        const std::int64_t sy = b.Y - a.Y;
        return sx * sx + sy * sy == 0 ? 1 : sx * sx + sy * sy;
    }
    // The squared distance from the pixel to the segment times Scale, so that it stays in
    // integers.
    static std::int64_t SegmentDistance2(int x, int y, Point a, Point b) {
        const std::int64_t sx = b.X - a.X;
        const std::int64_t sy = b.Y - a.Y;
        const std::int64_t px = x - a.X;
        const std::int64_t py = y - a.Y;
        // The projection onto the segment decides what is nearest: the start, the end or the line
        // between them. From (0, 0) to (4, 0), pixel (2, 1) has along 8 of 16 and cross -4, giving
        // 16, which is the squared distance 1 times Scale 16.
        const std::int64_t along = px * sx + py * sy;
        const std::int64_t length2 = sx * sx + sy * sy;
        const std::int64_t scale = Scale(a, b);
        // Must come first: a single point has along 0 and is settled here by its plain distance.
        if (along <= 0)
            return (px * px + py * py) * scale;
        if (along >= length2) {
            const std::int64_t qx = x - b.X;
            const std::int64_t qy = y - b.Y;
            return (qx * qx + qy * qy) * scale;
        }
        const std::int64_t cross = px * sy - py * sx;
        return cross * cross;
    }
    // Drops pixels outside the picture, so the primitives can run past its sides.
    void Put(int x, int y, Color color) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    }
    void MarkDirty(const PixelRect& rect) {
        dirty_.Unite(PixelRect{std::max(rect.Left, 0), std::max(rect.Top, 0),
                               std::min(rect.Right, width_), std::min(rect.Bottom, height_)});
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
    PixelRect dirty_;
};

// colour() picks an index from 0 to 4, so a change in length needs a change there.
constexpr Color kPalette[] = {kBlack, kWhite, kGreen, kRed, kBlue};

struct Line {
    Point From;
    Point To;
    int Width = 1;
    Color Colour;
};

// The fixed seed repeats the same drawings with the same standard library, so the sequence and
// step in a failure message lead back to it. Adding, removing or reordering a pick changes
// everything drawn after it.
TEST(CanvasReferenceTest, RandomDrawingEqualsTheRulesPixelForPixel) {
    std::mt19937 random(11);
    // Both ends are included.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const auto colour = [&] { return kPalette[pick(0, 4)]; };
    for (int sequence = 0; sequence < 60; ++sequence) {
        Canvas canvas;
        ReferenceCanvas reference;
        // The test's own pen, handed to the canvas by draw; case 3 moves only this one.
        Point pen;
        std::vector<Point> seeds;
        std::vector<Line> lines;  // since the last new picture
        const auto draw = [&](const Line& line) {
            canvas.SetPenWidth(line.Width);
            canvas.SetPenColor(line.Colour);
            canvas.MoveTo(line.From.X, line.From.Y);
            canvas.LineTo(line.To.X, line.To.Y);
            if (line.Width > 1)
                reference.ThickLine(line.From, line.To, line.Width, line.Colour);
            else
                reference.ThinLine(line.From, line.To, line.Colour);
        };
        for (int step = 0; step < 160; ++step) {
            const int width = std::max(canvas.Width(), 1);
            const int height = std::max(canvas.Height(), 1);
            // Reaches up to 8 pixels past each side, so clipping is tried as well.
            const auto anywhere = [&] { return Point{pick(-8, width + 8), pick(-8, height + 8)}; };
            // The first step must make a picture. After that half of the picks, 5 to 9, are fills.
            switch (step == 0 ? 0 : pick(0, 9)) {
                case 0: {
                    // A new picture, often of the same size with some of the lines drawn
                    // before drawn again, as a new board is drawn over the last one's grid.
                    const bool again = step > 0 && pick(0, 1) == 0;
                    const int w = again ? canvas.Width() : pick(1, 150);
                    const int h = again ? canvas.Height() : pick(1, 60);
                    canvas.Reset(w, h);
                    reference.Reset(w, h);
                    std::vector<Line> kept;
                    // Each line has three chances in four of being drawn again, in the old order.
                    // One left out is also forgotten, as the new picture does not hold it.
                    for (const Line& line : again ? lines : std::vector<Line>{}) {
                        if (pick(0, 3) == 0)
                            continue;
                        draw(line);
                        kept.push_back(line);
                    }
                    lines = kept;
                    break;
                }
                case 1:
                case 2: {
                    // Lines along a row or a column, as the grid is drawn, and any other.
                    Point to = anywhere();
                    // About a third of the lines run along a row, a third along a column and the
                    // rest anywhere.
                    if (pick(0, 2) == 0)
                        to.Y = pen.Y;
                    else if (pick(0, 1) == 0)
                        to.X = pen.X;
                    const Line line{pen, to, pick(0, 2) == 0 ? 1 : pick(2, 7), colour()};
                    draw(line);
                    lines.push_back(line);
                    pen = to;
                    break;
                }
                case 3: {
                    pen = anywhere();
                    break;
                }
                case 4: {
                    const Point a = anywhere();
                    // A width or height of 0 can come up, for which both sides must draw and
                    // report nothing.
                    const int w = pick(0, 30);
                    const int h = pick(0, 30);
                    const Color penColour = colour();
                    const Color brush = colour();
                    canvas.SetPenColor(penColour);
                    canvas.SetBrushColor(brush);
                    // The canvas still has the pen width of the last line, up to 7, while the
                    // reference outline ignores it, so the canvas must ignore it too.
                    canvas.Ellipse(a.X, a.Y, a.X + w, a.Y + h);
                    reference.Ellipse(a.X, a.Y, a.X + w, a.Y + h, penColour, brush);
                    break;
                }
                default: {
                    // Mostly black boundaries, as the board's fills, sometimes another one;
                    // mostly seeds filled from before, as a run repaints the same cells, with
                    // whatever was drawn in between.
                    const Color boundary = pick(0, 4) == 0 ? colour() : kBlack;
                    const Color brush = colour();
                    if (seeds.empty() || pick(0, 2) == 0)
                        seeds.push_back(anywhere());
                    // One of the last six seeds. They outlive a new picture, so some may lie
                    // outside a smaller one.
                    const Point seed = seeds[static_cast<std::size_t>(
                        pick(std::max(0, static_cast<int>(seeds.size()) - 6),
                             static_cast<int>(seeds.size()) - 1))];
                    canvas.SetBrushColor(brush);
                    canvas.FloodFill(seed.X, seed.Y, boundary);
                    reference.FloodFill(seed.X, seed.Y, boundary, brush);
                    break;
                }
            }
            // Compared after every step, and fatally, because one wrong pixel would spread through
            // later fills and hide where it began.
            ASSERT_EQ(canvas.TakeDirtyRect(), reference.TakeDirtyRect())
                << "sequence " << sequence << " step " << step;
            for (int y = 0; y < canvas.Height(); ++y) {
                for (int x = 0; x < canvas.Width(); ++x) {
                    ASSERT_EQ(canvas.Pixel(x, y), reference.Pixel(x, y))
                        << "sequence " << sequence << " step " << step << " at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace robotsim
