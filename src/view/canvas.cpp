#include "view/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace robotsim {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint32_t Stored(Color color) {
    return (color & 0xFFFFFFu) | kOpaque;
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
    return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFFu;
}

PixelRect Canvas::TakeDirtyRect() {
    const PixelRect rect = dirty_;
    dirty_ = PixelRect{};
    return rect;
}

void Canvas::Plot(int x, int y, Color color) {
    if (!Contains(x, y))
        return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Stored(color);
    dirty_.Unite(PixelRect{x, y, x + 1, y + 1});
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
    while (p != to) {
        Plot(p.X, p.Y, penColor_);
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
                Plot(x, y, penColor_);
        }
    }
}

// Pixel centres are compared at twice the scale, so the half-open rectangle's centre and
// radii are whole numbers.
void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const std::int64_t cx = x1 + x2;
    const std::int64_t cy = y1 + y2;
    const std::int64_t rx = x2 - x1;
    const std::int64_t ry = y2 - y1;
    auto inside = [&](int x, int y) {
        const std::int64_t dx = 2 * static_cast<std::int64_t>(x) + 1 - cx;
        const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - cy;
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    };
    const int left = std::max(x1, 0);
    const int right = std::min(x2, width_);
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Plot(x, y, edge ? penColor_ : brushColor_);
        }
    }
}

// A scanline fill: each popped seed grows into the widest run on its row, and the rows above
// and below get one seed per run of fillable pixels next to it. Every resting pixel is opaque,
// so the fill marks what it has visited by writing its colour with a clear top byte; one pass
// over the touched rectangle then makes those pixels opaque. That lets the fill cross pixels
// that already had its colour without a separate visited map.
void Canvas::FloodFill(int x, int y, Color boundary) {
    if (!Contains(x, y))
        return;
    const std::uint32_t stop = Stored(boundary);
    const std::uint32_t visited = brushColor_ & 0xFFFFFFu;
    std::uint32_t* const pixels = pixels_.data();
    if (pixels[static_cast<std::size_t>(y) * width_ + x] == stop)
        return;
    auto fillable = [stop](std::uint32_t p) { return p >= kOpaque && p != stop; };

    PixelRect touched{x, y, x + 1, y + 1};
    std::vector<Point>& seeds = fillSeeds_;
    seeds.assign(1, Point{x, y});
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        std::uint32_t* const row = pixels + static_cast<std::size_t>(seed.Y) * width_;
        if (!fillable(row[seed.X]))
            continue;
        int left = seed.X;
        while (left > 0 && fillable(row[left - 1]))
            --left;
        int right = seed.X;
        while (right + 1 < width_ && fillable(row[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            row[i] = visited;
        touched.Left = std::min(touched.Left, left);
        touched.Right = std::max(touched.Right, right + 1);
        touched.Top = std::min(touched.Top, seed.Y);
        touched.Bottom = std::max(touched.Bottom, seed.Y + 1);

        for (const int ny : {seed.Y - 1, seed.Y + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
            const std::uint32_t* const next = pixels + static_cast<std::size_t>(ny) * width_;
            int i = left;
            while (i <= right) {
                if (fillable(next[i])) {
                    seeds.push_back(Point{i, ny});
                    while (i <= right && fillable(next[i]))
                        ++i;
                } else {
                    ++i;
                }
            }
        }
    }

    for (int row = touched.Top; row < touched.Bottom; ++row) {
        std::uint32_t* const p = pixels + static_cast<std::size_t>(row) * width_;
        for (int i = touched.Left; i < touched.Right; ++i)
            p[i] |= kOpaque;
    }
    dirty_.Unite(touched);
}

}  // namespace robotsim
