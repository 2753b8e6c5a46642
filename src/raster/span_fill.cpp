#include "raster/span_fill.h"

#include <algorithm>

#include "raster/pixel_store.h"

namespace robotsim {
namespace {

// Paints the rows that repeat the run, from the one at `line` and `bits` (the run's first word
// in its mask row) on, at most `rows` of them; says how many.
int PaintRepeats(const StopMask::RunBits& run, PixelIndex* line, std::uint64_t* bits, int count,
                 std::ptrdiff_t pixelStep, std::ptrdiff_t maskStep, int rows, PixelIndex color) {
    int taken = 0;
    for (; taken < rows && StopMask::Repeats(run, bits);
         ++taken, line += pixelStep, bits += maskStep) {
        StorePixels(line, count, color);
        bits[0] |= run.Run[0];
        if (run.Two)
            bits[1] |= run.Run[1];
    }
    return taken;
}

}  // namespace

// Each stacked segment is a painted run whose row on one side is still to be searched; the
// other side is where the fill came from, so only a run's overhang past its parent is searched
// back (Heckbert's "A Seed Fill Algorithm"). Of the runs found under a segment, the first is
// followed at once rather than stacked. Most rows of a region repeat the run beside them, so
// that case is tried first and costs two masked compares and one store loop a row.
PixelRect SpanFill::Fill(PixelIndex* pixels, int width, int height, StopMask& mask, int x, int y,
                         PixelIndex color) {
    const auto rowAt = [pixels, width](int row) {
        return pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    };
    painted_.clear();
    // Paints [left, end) of the row and blocks it for the rest of the fill.
    const auto paint = [&](int row, int left, int end) {
        StorePixels(rowAt(row) + left, end - left, color);
        mask.Assign(row, left, end, true);
        painted_.push_back(PixelBlock{row, row + 1, left, end - 1});
    };

    const std::uint64_t* bits = mask.Row(y);
    const int seedLeft = StopMask::RunStart(bits, x);
    const int seedEnd = mask.NextSet(bits, x);
    paint(y, seedLeft, seedEnd);
    stack_.clear();
    stack_.push_back(Segment{y, seedLeft, seedEnd - 1, -1});
    Segment seg{y, seedLeft, seedEnd - 1, 1};
    for (;;) {
        const int row = PaintRepeatedRows(pixels, width, height, mask, seg, color);

        bool found = false;
        Segment next{};
        if (row >= 0 && row < height) {
            bits = mask.Row(row);
            int cx = seg.Left;
            while (cx <= seg.Right) {
                if (StopMask::Test(bits, cx)) {
                    cx = StopMask::NextClear(bits, cx + 1, seg.Right + 1);
                    continue;
                }
                // Only a run under the segment's first pixel can reach further left: any other
                // starts just after a set bit.
                const int left = cx == seg.Left ? StopMask::RunStart(bits, cx) : cx;
                const int end = mask.NextSet(bits, cx);
                paint(row, left, end);
                if (left < seg.Left - 1)
                    stack_.push_back(Segment{row, left, seg.Left - 2, -seg.Dy});
                if (end - 1 > seg.Right + 1)
                    stack_.push_back(Segment{row, seg.Right + 2, end - 1, -seg.Dy});
                const Segment child{row, left, end - 1, seg.Dy};
                if (found) {
                    stack_.push_back(child);
                } else {
                    next = child;
                    found = true;
                }
                cx = end + 1;
            }
        }
        if (found) {
            seg = next;
        } else if (!stack_.empty()) {
            seg = stack_.back();
            stack_.pop_back();
        } else {
            break;
        }
    }
    return Release(mask, color);
}

// Paints the rows past the segment that repeat its run, moving the segment onto the last of
// them; gives the row after it, the next to search.
int SpanFill::PaintRepeatedRows(PixelIndex* pixels, int width, int height, StopMask& mask,
                                Segment& seg, PixelIndex color) {
    const int row = seg.Y + seg.Dy;
    const StopMask::RunBits run(seg.Left, seg.Right, width);
    if (!run.Fits || row < 0 || row >= height)
        return row;
    const int rows = seg.Dy > 0 ? height - row : row + 1;
    const std::ptrdiff_t pixelStep = static_cast<std::ptrdiff_t>(seg.Dy) * width;
    const std::ptrdiff_t maskStep =
        static_cast<std::ptrdiff_t>(seg.Dy) * static_cast<std::ptrdiff_t>(mask.Words());
    PixelIndex* const line =
        pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + seg.Left;
    std::uint64_t* const bits = mask.Row(row) + run.Word;
    const int count = seg.Right - seg.Left + 1;
    const int taken = PaintRepeats(run, line, bits, count, pixelStep, maskStep, rows, color);
    if (taken == 0)
        return row;
    const int last = row + (taken - 1) * seg.Dy;
    painted_.push_back(
        PixelBlock{std::min(row, last), std::max(row, last) + 1, seg.Left, seg.Right});
    seg.Y = last;
    return last + seg.Dy;
}

// The painted pixels now have the fill's colour: their bits follow it again, which leaves them
// set when that is the mask's colour.
PixelRect SpanFill::Release(StopMask& mask, PixelIndex color) const {
    const bool blocked = mask.Color() == color;
    PixelRect rect;
    for (const PixelBlock& block : painted_) {
        rect.Unite(PixelRect{block.Left, block.Top, block.Right + 1, block.Bottom});
        if (blocked)
            continue;
        const StopMask::Columns columns(block.Left, block.Right);
        std::uint64_t* bits = mask.Row(block.Top);
        const std::size_t words = mask.Words();
        for (int row = block.Top; row < block.Bottom; ++row, bits += words)
            columns.Clear(bits);
    }
    if (blocked)
        mask.NoteChange(rect);
    return rect;
}

}  // namespace robotsim
