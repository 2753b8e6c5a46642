#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "raster/color.h"
#include "raster/ellipse_shape.h"
#include "raster/fill_cache.h"
#include "raster/pixel_rect.h"
#include "raster/pixel_store.h"
#include "raster/span_fill.h"
#include "raster/stop_mask.h"

namespace robotsim {

// A raster picture with a drawing state (pen, brush, current point) and four primitives that
// follow exact pixel rules, so pictures can be checked pixel by pixel. Every primitive is
// clipped to the picture. The canvas remembers the rectangle its primitives changed since the
// last TakeDirtyRect, so a display repaints only that.
//
// Every pixel is written through Put or PutRun, which keep a mask of the pixels that have the
// colour fills last stopped at: a fill reads that mask instead of the pixels.
//
// A pixel is kept as an index into a palette of at most 256 colours, each colour once. When a
// new colour finds the palette full, the colours no pixel has any more make room; should all
// 256 still be in the picture, the nearest of them stands for the new one. Drawing a board
// uses fewer than ten.
//
// A fill of a region found before is held back until anything else comes, and a fill of the
// same region in between takes its place: a cell repainted white and then green, or twice in
// one step, is written once. Every reading of the pixels paints it first, so nothing outside
// can tell; it makes even reading a const canvas a change, so one canvas is for one thread.
class Canvas {
  public:
    // Makes the picture width x height pixels, every pixel white. The drawing state is kept.
    void Reset(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The colour at (x, y); throws std::out_of_range outside the picture.
    Color Pixel(int x, int y) const;

    // Row-major pixels, Width() a row, each an index into Palette().
    const PixelIndex* Indices() const {
        PaintPending();
        return pixels_.data();
    }
    // What the indices stand for: a 32-bit word each, 0xFFBBGGRR (the colour with an opaque
    // top byte), which in memory is the bytes R, G, B, 255.
    const std::vector<std::uint32_t>& Palette() const { return palette_; }
    // The whole picture as such words, Width() a row.
    std::vector<std::uint32_t> Words() const;

    // The drawing state, which lasts from one operation to the next.
    int PenWidth() const { return penWidth_; }
    Color PenColor() const { return penColor_; }
    Color BrushColor() const { return brushColor_; }
    Point PenPos() const { return penPos_; }
    void SetPenWidth(int width) { penWidth_ = width; }
    void SetPenColor(Color color) { penColor_ = color; }
    void SetBrushColor(Color color) { brushColor_ = color; }

    void MoveTo(int x, int y);
    // Width 1: the pixels from the current point up to but not including (x, y). Wider: a band
    // of PenWidth() pixels centred on the segment, both end points included, with round ends.
    void LineTo(int x, int y);
    // The ellipse inscribed in [x1, x2) x [y1, y2): a one-pixel outline in the pen colour, the
    // inside in the brush colour. The current point does not move.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Repaints with the brush colour every pixel reachable from (x, y) by horizontal and
    // vertical steps without entering a pixel of the boundary colour. Nothing happens when
    // (x, y) is outside the picture or has the boundary colour.
    void FloodFill(int x, int y, Color boundary);

    PixelRect TakeDirtyRect();

    // Writes pixels kept from another picture of the same size back, as one drawing operation;
    // runs that do not lie within one row of the picture are left out.
    void WriteRuns(std::span<const PixelRun> runs);

  private:
    // Paints the fill held back, if any.
    void PaintPending() const;
    // The pixel (x, y), or row y from left up to but not including right, or column x from
    // top up to but not including bottom, clipped to the picture, given the palette index
    // `value`: a primitive looks its colour up once, not once a pixel.
    void Put(int x, int y, PixelIndex value);
    void PutRun(int y, int left, int right, PixelIndex value);
    void PutColumn(int x, int top, int bottom, PixelIndex value);
    // A palette word: the colour with an opaque top byte.
    static std::uint32_t Word(Color color) { return color.Bgr() | 0xFF000000u; }
    // The palette's index of the colour, which is added to it when it is not there. Room made
    // for it keeps `held`, an index taken for the same operation, and moves it with its colour.
    // A board's few colours are found by a handful of compares, without a call.
    PixelIndex IndexOf(Color color, PixelIndex* held = nullptr) {
        const std::uint32_t value = Word(color);
        const std::size_t count = palette_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (palette_[i] == value)
                return static_cast<PixelIndex>(i);
        }
        return AddColour(color, held);
    }
    // IndexOf for a colour not in the palette.
    PixelIndex AddColour(Color color, PixelIndex* held);
    // Drops the colours no pixel has, but `held`'s, from the palette; says whether any went.
    bool DropUnusedColours(PixelIndex* held);
    void MarkDirty(int left, int top, int right, int bottom);
    void ThinLine(Point from, Point to, PixelIndex pen);
    void ThickLine(Point from, Point to, PixelIndex pen);

    int width_ = 0;
    int height_ = 0;
    mutable std::vector<PixelIndex> pixels_;
    std::vector<std::uint32_t> palette_;
    int penWidth_ = 1;
    Color penColor_;
    Color brushColor_ = kWhite;
    Point penPos_;
    PixelRect dirty_;
    StopMask stops_;
    FillCache regions_;
    struct PendingFill {
        FillCache::Region Region;
        PixelIndex Color = 0;
    };
    mutable std::optional<PendingFill> pending_;
    // Working storage kept between calls, to spare an allocation per repaint.
    SpanFill fill_;
    EllipseShape ellipse_;
};

}  // namespace robotsim
