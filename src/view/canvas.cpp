#include "view/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace robotsim {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Stored(Color color) {
    return color.Bgr() | kOpaque;
}

}  // namespace

void PixelRect::Unite(const PixelRect& other) {
    if (other.Empty())
        return;
    if (Empty()) {
        *this = other;
        return;
    }
    Left = std::min(Left, other.Left);
    Top = std::min(Top, other.Top);
    Right = std::max(Right, other.Right);
    Bottom = std::max(Bottom, other.Bottom);
}

void Canvas::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    pixels_.assign(count, Stored(kWhite));
    dirty_ = PixelRect{0, 0, width_, height_};
}

Color Canvas::Pixel(int x, int y) const {
    if (!Contains(x, y))
        throw std::out_of_range("pixel outside the picture");
    return Color(pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFFu);
}

PixelRect Canvas::TakeDirtyRect() {
    const PixelRect rect = dirty_;
    dirty_ = PixelRect{};
    return rect;
}

void Canvas::Put(int x, int y, Color color) {
    if (Contains(x, y))
        pixels_[static_cast<std::size_t>(y) * width_ + x] = Stored(color);
}

void Canvas::MarkDirty(int left, int top, int right, int bottom) {
    PixelRect rect{std::max(left, 0), std::max(top, 0), std::min(right, width_),
                   std::min(bottom, height_)};
    dirty_.Unite(rect);
}

void Canvas::MoveTo(int x, int y) {
    penPos_ = Point{x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point to{x, y};
    if (penWidth_ > 1) {
        ThickLine(penPos_, to);
    } else {
        ThinLine(penPos_, to);
    }
    penPos_ = to;
}

// Bresenham's line, stopping before the end point.
void Canvas::ThinLine(Point from, Point to) {
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    PixelRect drawn;
    while (p != to) {
        Put(p.X, p.Y, penColor_);
        drawn.Unite(PixelRect{p.X, p.Y, p.X + 1, p.Y + 1});
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.X += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            p.Y += stepY;
        }
    }
    if (!drawn.Empty())
        MarkDirty(drawn.Left, drawn.Top, drawn.Right, drawn.Bottom);
}

// Every pixel whose centre lies within half the pen width of the segment: a band centred on
// it with round ends. Compared in integers, scaled by 4, so the rule is exact.
void Canvas::ThickLine(Point from, Point to) {
    const std::int64_t w2 = static_cast<std::int64_t>(penWidth_) * penWidth_;
    const int reach = penWidth_ / 2 + 1;
    const int left = std::max(std::min(from.X, to.X) - reach, 0);
    const int right = std::min(std::max(from.X, to.X) + reach, width_ - 1);
    const int top = std::max(std::min(from.Y, to.Y) - reach, 0);
    const int bottom = std::min(std::max(from.Y, to.Y) + reach, height_ - 1);
    const std::int64_t sx = to.X - from.X;
    const std::int64_t sy = to.Y - from.Y;
    const std::int64_t length2 = sx * sx + sy * sy;

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const std::int64_t px = x - from.X;
            const std::int64_t py = y - from.Y;
            const std::int64_t along = px * sx + py * sy;
            bool inside = false;
            if (along <= 0) {
                inside = 4 * (px * px + py * py) <= w2;
            } else if (along >= length2) {
                const std::int64_t qx = x - to.X;
                const std::int64_t qy = y - to.Y;
                inside = 4 * (qx * qx + qy * qy) <= w2;
            } else {
                const std::int64_t cross = px * sy - py * sx;
                inside = 4 * cross * cross <= w2 * length2;
            }
            if (inside)
                Put(x, y, penColor_);
        }
    }
    MarkDirty(left, top, right + 1, bottom + 1);
}

// Pixel centres are compared at twice the scale, so the half-open rectangle's centre and
// radii are whole numbers. Each row of the ellipse is one run of pixels, symmetric about the
// centre; a pixel is on the outline when a neighbour above or below lies outside its row's run.
void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const std::int64_t cx = x1 + x2;
    const std::int64_t cy = y1 + y2;
    const std::int64_t rx = x2 - x1;
    const std::int64_t ry = y2 - y1;
    const auto inside = [&](int x, int y) {
        const std::int64_t dx = 2 * static_cast<std::int64_t>(x) + 1 - cx;
        const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - cy;
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    };
    // runs[i] is the run of row y1 - 1 + i, empty (left > right) outside the ellipse.
    using Run = EllipseRun;
    std::vector<Run>& runs = ellipseRuns_;
    runs.assign(static_cast<std::size_t>(static_cast<std::int64_t>(y2) - y1 + 2), Run{});
    const std::size_t last = runs.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const int y = y1 + static_cast<int>(i - 1);
        int left = x1;
        const int middle = static_cast<int>((cx - 1) / 2);
        while (left <= middle && !inside(left, y))
            ++left;
        if (left > middle)
            continue;
        runs[i] = Run{left, static_cast<int>(cx - 1 - left)};
    }
    for (std::size_t i = 1; i < last; ++i) {
        const int y = y1 + static_cast<int>(i - 1);
        const Run run = runs[i];
        const Run above = runs[i - 1];
        const Run below = runs[i + 1];
        for (int x = run.left; x <= run.right; ++x) {
            const bool edge = x == run.left || x == run.right || x < above.left ||
                              x > above.right || x < below.left || x > below.right;
            Put(x, y, edge ? penColor_ : brushColor_);
        }
    }
    MarkDirty(x1, y1, x2, y2);
}

// A span fill after Heckbert's "A Seed Fill Algorithm": each stacked segment is a run of the
// row that was just filled, and only its other side, plus any overhang on the near side, is
// searched for new runs, so no row is scanned twice. Every resting pixel is opaque, so the fill
// marks what it has visited by writing its colour with a clear top byte; one pass over the
// touched rectangle then makes those pixels opaque. That lets the fill cross pixels that
// already had its colour without a separate visited map.
void Canvas::FloodFill(int x, int y, Color boundary) {
    if (!Contains(x, y))
        return;
    const std::uint32_t stop = Stored(boundary);
    const std::uint32_t visited = brushColor_.Bgr();
    std::uint32_t* const pixels = pixels_.data();
    if (pixels[static_cast<std::size_t>(y) * width_ + x] == stop)
        return;
    const auto fillable = [stop](std::uint32_t p) { return p >= kOpaque && p != stop; };

    PixelRect touched{x, y, x + 1, y + 1};
    std::vector<FillSegment>& stack = fillSegments_;
    stack.clear();
    const auto push = [&](int row, int left, int right, int dy) {
        if (row + dy >= 0 && row + dy < height_)
            stack.push_back(FillSegment{row, left, right, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    while (!stack.empty()) {
        const FillSegment seg = stack.back();
        stack.pop_back();
        const int row = seg.Y + seg.Dy;
        std::uint32_t* const line = pixels + static_cast<std::size_t>(row) * width_;
        int cx = seg.Left;
        while (cx >= 0 && fillable(line[cx]))
            line[cx--] = visited;
        int left = cx + 1;
        bool skip = cx >= seg.Left;
        if (!skip) {
            if (left < seg.Left)
                push(row, left, seg.Left - 1, -seg.Dy);
            cx = seg.Left + 1;
        }
        do {
            if (!skip) {
                while (cx < width_ && fillable(line[cx]))
                    line[cx++] = visited;
                push(row, left, cx - 1, seg.Dy);
                if (cx > seg.Right + 1)
                    push(row, seg.Right + 1, cx - 1, -seg.Dy);
                touched.Left = std::min(touched.Left, left);
                touched.Right = std::max(touched.Right, cx);
                touched.Top = std::min(touched.Top, row);
                touched.Bottom = std::max(touched.Bottom, row + 1);
            }
            skip = false;
            for (++cx; cx <= seg.Right && !fillable(line[cx]); ++cx) {
            }
            left = cx;
        } while (cx <= seg.Right);
    }

    for (int r = touched.Top; r < touched.Bottom; ++r) {
        std::uint32_t* const p = pixels + static_cast<std::size_t>(r) * width_;
        for (int i = touched.Left; i < touched.Right; ++i)
            p[i] |= kOpaque;
    }
    dirty_.Unite(touched);
}

}  // namespace robotsim
