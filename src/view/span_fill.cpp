#include "view/span_fill.h"

#include <algorithm>

#include "view/pixel_store.h"

namespace robotsim {
namespace {

// The mask bits of a run [left, right] and of the set bits that end it on both sides, when
// all of them lie in two neighbouring words: then whether a row repeats the run is two masked
// compares, and marking it two stores.
struct RunBits {
    unsigned Word = 0;
    bool Fits = false;
    std::uint64_t Care[2] = {};    // the run and both ends
    std::uint64_t Expect[2] = {};  // the ends set, the run clear
    std::uint64_t Run[2] = {};

    RunBits(int left, int right, int width) {
        if (left == 0 || right + 1 >= width)
            return;
        Word = static_cast<unsigned>(left - 1) / 64;
        if (static_cast<unsigned>(right + 1) / 64 > Word + 1)
            return;
        Fits = true;
        for (unsigned k = 0; k < 2; ++k) {
            Care[k] = StopMask::WordBits(Word + k, left - 1, right + 1);
            Run[k] = StopMask::WordBits(Word + k, left, right);
            Expect[k] = Care[k] & ~Run[k];
        }
    }

    // Only words that hold a bit of the run or its ends are read: the second may lie past the
    // row's last word when nothing of it is needed.
    bool Repeats(const std::uint64_t* row) const {
        return (row[Word] & Care[0]) == Expect[0] &&
               (Care[1] == 0 || (row[Word + 1] & Care[1]) == Expect[1]);
    }
    void Mark(std::uint64_t* row) const {
        row[Word] |= Run[0];
        if (Run[1] != 0)
            row[Word + 1] |= Run[1];
    }
};

}  // namespace

// Each stacked segment is a painted run whose row on one side is still to be searched; the
// other side is where the fill came from, so only a run's overhang past its parent is searched
// back (Heckbert's "A Seed Fill Algorithm"). Of the runs found under a segment, the first is
// followed at once rather than stacked. Most rows of a region repeat the run beside them, so
// that case is tried first and costs two masked compares and one store loop a row.
PixelRect SpanFill::Fill(std::uint32_t* pixels, int width, int height, StopMask& mask, int x, int y,
                         std::uint32_t color) {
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
        int row = seg.Y + seg.Dy;
        if (const RunBits run(seg.Left, seg.Right, width); run.Fits) {
            const int first = row;
            const int count = seg.Right - seg.Left + 1;
            const std::ptrdiff_t pixelStep = static_cast<std::ptrdiff_t>(seg.Dy) * width;
            const std::ptrdiff_t maskStep =
                static_cast<std::ptrdiff_t>(seg.Dy) * static_cast<std::ptrdiff_t>(mask.Words());
            if (row >= 0 && row < height) {
                std::uint32_t* line = rowAt(row) + seg.Left;
                std::uint64_t* maskRow = mask.Row(row);
                while (run.Repeats(maskRow)) {
                    StorePixels(line, count, color);
                    run.Mark(maskRow);
                    row += seg.Dy;
                    if (row < 0 || row >= height)
                        break;
                    line += pixelStep;
                    maskRow += maskStep;
                }
            }
            if (row != first) {
                seg.Y = row - seg.Dy;
                painted_.push_back(PixelBlock{std::min(first, seg.Y), std::max(first, seg.Y) + 1,
                                              seg.Left, seg.Right});
            }
        }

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

    // The painted pixels now have the fill's colour: their bits follow it again, which leaves
    // them set when that is the mask's colour.
    const bool blocked = mask.Color() == color;
    PixelRect rect;
    for (const PixelBlock& block : painted_) {
        rect.Unite(PixelRect{block.Left, block.Top, block.Right + 1, block.Bottom});
        if (blocked)
            continue;
        const StopMask::Columns columns(block.Left, block.Right);
        for (int row = block.Top; row < block.Bottom; ++row)
            columns.Clear(mask.Row(row));
    }
    if (blocked)
        mask.NoteChange(rect);
    return rect;
}

}  // namespace robotsim
