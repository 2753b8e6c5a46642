#include "raster/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "raster/pixel_store.h"

namespace robotsim {
namespace {

constexpr std::size_t kPaletteSize = 256;

}  // namespace

void Canvas::Reset(int width, int height) {
    pending_.reset();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    const PixelIndex white = IndexOf(kWhite);
    // The old pixels go before the new ones come, so the two are never held at once.
    if (count != pixels_.size())
        std::vector<PixelIndex>().swap(pixels_);
    pixels_.assign(count, white);
    stops_.Reset(width_, height_, white);
    dirty_ = PixelRect{0, 0, width_, height_};
}

std::vector<std::uint32_t> Canvas::Words() const {
    const PixelIndex* const indices = Indices();
    std::vector<std::uint32_t> words(pixels_.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = palette_[indices[i]];
    return words;
}

PixelIndex Canvas::AddColour(Color color, PixelIndex* held) {
    const std::uint32_t value = Word(color);
    if (palette_.size() == kPaletteSize && !DropUnusedColours(held)) {
        // Every colour is in the picture: the nearest stands for the new one.
        const auto distance = [color](std::uint32_t word) {
            const Color c(word);
            const auto d = [](std::uint32_t a, std::uint32_t b) {
                const auto diff = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
                return diff * diff;
            };
            return d(c.Red(), color.Red()) + d(c.Green(), color.Green()) +
                   d(c.Blue(), color.Blue());
        };
        const auto nearest = std::min_element(
            palette_.begin(), palette_.end(),
            [&](std::uint32_t a, std::uint32_t b) { return distance(a) < distance(b); });
        return static_cast<PixelIndex>(nearest - palette_.begin());
    }
    palette_.push_back(value);
    return static_cast<PixelIndex>(palette_.size() - 1);
}

bool Canvas::DropUnusedColours(PixelIndex* held) {
    PaintPending();
    std::array<bool, kPaletteSize> used{};
    for (const PixelIndex index : pixels_)
        used[index] = true;
    if (held != nullptr)
        used[*held] = true;
    std::array<PixelIndex, kPaletteSize> moved{};
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        if (used[i]) {
            moved[i] = static_cast<PixelIndex>(kept.size());
            kept.push_back(palette_[i]);
        }
    }
    if (kept.size() == palette_.size())
        return false;
    for (PixelIndex& index : pixels_)
        index = moved[index];
    if (held != nullptr)
        *held = moved[*held];
    palette_ = std::move(kept);
    // The mask followed an index, which may now stand for another colour or none.
    stops_.Forget();
    return true;
}

Color Canvas::Pixel(int x, int y) const {
    if (!Contains(x, y))
        throw std::out_of_range("pixel outside the picture");
    PaintPending();
    return Color(palette_[pixels_[static_cast<std::size_t>(y) * width_ + x]]);
}

PixelRect Canvas::TakeDirtyRect() {
    const PixelRect rect = dirty_;
    dirty_ = PixelRect{};
    return rect;
}

void Canvas::Put(int x, int y, PixelIndex value) {
    if (!Contains(x, y))
        return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = value;
    stops_.Written(y, x, value);
}

void Canvas::PutRun(int y, int left, int right, PixelIndex value) {
    if (y < 0 || y >= height_)
        return;
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left >= right)
        return;
    StorePixels(pixels_.data() + static_cast<std::size_t>(y) * width_ + left, right - left, value);
    stops_.Written(y, left, right, value);
}

void Canvas::PutColumn(int x, int top, int bottom, PixelIndex value) {
    if (x < 0 || x >= width_)
        return;
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    if (top >= bottom)
        return;
    PixelIndex* p = pixels_.data() + static_cast<std::size_t>(top) * width_ + x;
    for (int y = top; y < bottom; ++y, p += width_)
        *p = value;
    stops_.WrittenColumn(x, top, bottom, value);
}

void Canvas::WriteRuns(std::span<const PixelRun> runs) {
    if (width_ == 0)
        return;
    PaintPending();
    const auto width = static_cast<std::uint32_t>(width_);
    const std::size_t count = pixels_.size();
    for (const PixelRun& run : runs) {
        const std::uint32_t x = run.Start % width;
        if (run.Start >= count || run.Length == 0 || run.Length > width - x)
            continue;
        const auto y = static_cast<int>(run.Start / width);
        const auto left = static_cast<int>(x);
        const int right = left + static_cast<int>(run.Length);
        PutRun(y, left, right, IndexOf(Color(run.Value)));
        MarkDirty(left, y, right, y + 1);
    }
    stops_.Commit();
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
    PaintPending();
    const Point to{x, y};
    const PixelIndex pen = IndexOf(penColor_);
    if (penWidth_ > 1) {
        ThickLine(penPos_, to, pen);
    } else {
        ThinLine(penPos_, to, pen);
    }
    stops_.Commit();
    penPos_ = to;
}

// Bresenham's line, stopping before the end point; a line along a row or a column is written
// straight. Either way
// x and y move one way only, so the first and the last pixel span what was drawn.
void Canvas::ThinLine(Point from, Point to, PixelIndex pen) {
    if (from == to)
        return;
    if (from.Y == to.Y) {
        const int left = from.X < to.X ? from.X : to.X + 1;
        const int right = from.X < to.X ? to.X : from.X + 1;
        PutRun(from.Y, left, right, pen);
        MarkDirty(left, from.Y, right, from.Y + 1);
        return;
    }
    if (from.X == to.X) {
        const int top = from.Y < to.Y ? from.Y : to.Y + 1;
        const int bottom = from.Y < to.Y ? to.Y : from.Y + 1;
        PutColumn(from.X, top, bottom, pen);
        MarkDirty(from.X, top, from.X + 1, bottom);
        return;
    }
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    Point last = from;
    while (p != to) {
        Put(p.X, p.Y, pen);
        last = p;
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
    MarkDirty(std::min(from.X, last.X), std::min(from.Y, last.Y), std::max(from.X, last.X) + 1,
              std::max(from.Y, last.Y) + 1);
}

// Every pixel whose centre lies within half the pen width of the segment: a band centred on
// it with round ends. Compared in integers, scaled by 4, so the rule is exact. The band is
// convex, so each row holds one run of such pixels, found from its two ends.
void Canvas::ThickLine(Point from, Point to, PixelIndex pen) {
    const std::int64_t w2 = static_cast<std::int64_t>(penWidth_) * penWidth_;
    const int reach = penWidth_ / 2 + 1;
    const int left = std::max(std::min(from.X, to.X) - reach, 0);
    const int right = std::min(std::max(from.X, to.X) + reach, width_ - 1);
    const int top = std::max(std::min(from.Y, to.Y) - reach, 0);
    const int bottom = std::min(std::max(from.Y, to.Y) + reach, height_ - 1);
    const std::int64_t sx = to.X - from.X;
    const std::int64_t sy = to.Y - from.Y;
    const std::int64_t length2 = sx * sx + sy * sy;
    const auto inside = [&](int x, int y) {
        const std::int64_t px = x - from.X;
        const std::int64_t py = y - from.Y;
        const std::int64_t along = px * sx + py * sy;
        if (along <= 0)
            return 4 * (px * px + py * py) <= w2;
        if (along >= length2) {
            const std::int64_t qx = x - to.X;
            const std::int64_t qy = y - to.Y;
            return 4 * (qx * qx + qy * qy) <= w2;
        }
        const std::int64_t cross = px * sy - py * sx;
        return 4 * cross * cross <= w2 * length2;
    };

    for (int y = top; y <= bottom; ++y) {
        int first = left;
        while (first <= right && !inside(first, y))
            ++first;
        if (first > right)
            continue;
        int last = right;
        while (!inside(last, y))
            --last;
        PutRun(y, first, last + 1, pen);
    }
    MarkDirty(left, top, right + 1, bottom + 1);
}

// Each row of the ellipse is copied from its pixels as they were worked out for its size and
// colours. With neither colour the boundary's, a row clears one stretch of the mask.
void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    PaintPending();
    const int width = x2 - x1;
    const int height = y2 - y1;
    PixelIndex pen = IndexOf(penColor_);
    const PixelIndex brush = IndexOf(brushColor_, &pen);
    const std::vector<EllipseShape::Row>& rows = ellipse_.Rows(width, height);
    const PixelIndex* const shape = ellipse_.Pixels(width, height, pen, brush);
    const std::optional<PixelIndex> boundary = stops_.Color();
    const bool neither = !boundary || (pen != *boundary && brush != *boundary);
    // Most often no pixel under the ellipse has the boundary's colour: then its mask stays.
    bool maskStays = neither;
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, height_);
    const int left = std::max(x1, 0);
    const int right = std::min(x2, width_);
    if (maskStays && boundary && left < right) {
        const StopMask::Columns columns(left, right - 1);
        for (int row = top; row < bottom && maskStays; ++row)
            maskStays = !columns.Any(stops_.Row(row));
    }
    if (maskStays && x1 >= 0 && y1 >= 0 && x2 <= width_ && y2 <= height_) {
        // Within the picture, as the robot always is: rows copied and nothing else.
        PixelIndex* line = pixels_.data() + static_cast<std::size_t>(y1) * width_ + x1;
        const PixelIndex* from = shape;
        for (const EllipseShape::Row& run : rows) {
            if (run.Left <= run.Right)
                CopyPixels(line + run.Left, from + run.Left, run.Right - run.Left + 1);
            line += width_;
            from += width;
        }
        MarkDirty(x1, y1, x2, y2);
        return;
    }
    // Keeps the mask of [left, right) of the row, clipped to [from, to).
    const auto written = [&](int row, int left, int right, int from, int to, PixelIndex value) {
        left = std::max(left, from);
        right = std::min(right, to);
        if (left < right)
            stops_.Written(row, left, right, value);
    };
    for (int y = 0; y < height; ++y) {
        const EllipseShape::Row& run = rows[static_cast<std::size_t>(y)];
        const int row = y1 + y;
        if (run.Left > run.Right || row < 0 || row >= height_)
            continue;
        const int from = std::max(x1 + run.Left, 0);
        const int to = std::min(x1 + run.Right + 1, width_);
        if (from >= to)
            continue;
        std::copy(shape + static_cast<std::size_t>(y) * width + (from - x1),
                  shape + static_cast<std::size_t>(y) * width + (to - x1),
                  pixels_.data() + static_cast<std::size_t>(row) * width_ + from);
        if (maskStays)
            continue;
        if (neither) {
            stops_.Written(row, from, to, pen);
        } else if (run.InnerLeft > run.InnerRight) {
            written(row, x1 + run.Left, x1 + run.Right + 1, from, to, pen);
        } else {
            written(row, x1 + run.Left, x1 + run.InnerLeft, from, to, pen);
            written(row, x1 + run.InnerLeft, x1 + run.InnerRight + 1, from, to, brush);
            written(row, x1 + run.InnerRight + 1, x1 + run.Right + 1, from, to, pen);
        }
    }
    stops_.Commit();
    MarkDirty(x1, y1, x2, y2);
}

// A region found before under the same boundary is painted again from what was kept of it,
// and held back. A fill in the boundary colour itself changes the boundary, so it is always a
// search.
void Canvas::FloodFill(int x, int y, Color boundary) {
    if (!Contains(x, y))
        return;
    PixelIndex stop = IndexOf(boundary);
    const PixelIndex color = IndexOf(brushColor_, &stop);
    const auto seed = static_cast<std::uint32_t>(static_cast<std::size_t>(y) * width_ + x);
    // A fill held back leaves every pixel it will paint unlike the mask's colour, as it found
    // them, so only another boundary colour needs the pixels as they will be.
    const bool newBoundary = stops_.Color() != stop;
    if (newBoundary)
        PaintPending();
    if (pixels_[seed] == stop)
        return;
    if (newBoundary)
        stops_.Build(pixels_.data(), width_, height_, stop);
    if (color != stop) {
        if (const FillCache::Region* region = regions_.Find(x, y, seed, stops_, width_, height_)) {
            if (pending_ && pending_->Region == *region) {
                pending_->Color = color;
            } else {
                PaintPending();
                pending_ = PendingFill{*region, color};
            }
            dirty_.Unite(region->Rect);
            return;
        }
    }
    PaintPending();
    const PixelRect rect = fill_.Fill(pixels_.data(), width_, height_, stops_, x, y, color);
    if (color != stop)
        regions_.Keep(x, y, seed, stops_, fill_.Blocks(), rect, width_, height_);
    dirty_.Unite(rect);
}

void Canvas::PaintPending() const {
    if (!pending_)
        return;
    const FillCache::Region& region = pending_->Region;
    for (int i = 0; i < region.Count; ++i) {
        const FillCache::Block& block = region.Blocks[static_cast<std::size_t>(i)];
        StoreBlock(pixels_.data() + static_cast<std::size_t>(block.Top) * width_ + block.Left,
                   block.Bottom - block.Top, width_, block.Right - block.Left + 1, pending_->Color);
    }
    pending_.reset();
}

}  // namespace robotsim
