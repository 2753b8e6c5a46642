#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/pixel_rect.h"
#include "raster/pixel_store.h"

namespace robotsim {

// A bit a pixel telling which pixels of a picture have one colour, the one fills stop at. The
// canvas keeps it in step with every pixel it writes, so a fill finds the ends of a run from
// 64 pixels at a time instead of reading them one by one.
//
// Rows are words of 64 bits, bit x % 64 of word x / 64 for column x. The bits past the last
// column of a row are always set, so a search along a row stops at the picture's edge.
class StopMask {
  public:
    // The colour the bits follow, if any yet.
    std::optional<PixelIndex> Color() const { return color_; }
    // Moves on with every change of bits, but for a fill's own marks, which it takes back. Each
    // change is noted with the rectangle it touched, so that what a fill found stays known to
    // be true while bits change elsewhere.
    std::uint64_t Version() const { return version_; }
    // Whether no bit within `area` has changed since version `since`, as far as the last
    // changes noted tell; a new picture or colour forgets all before it.
    bool UnchangedSince(std::uint64_t since, const PixelRect& area) const;
    // Bits changed within `area` other than through Written (a fill in the mask's colour).
    void NoteChange(const PixelRect& area);
    // What Written changed since the last Commit becomes one change: one drawing operation.
    void Commit() {
        if (!pending_.Empty()) {
            NoteChange(pending_);
            pending_ = PixelRect{};
        }
    }
    // Follows `color` in the width x height picture from now on.
    void Build(const PixelIndex* pixels, int width, int height, PixelIndex color);
    // The picture became width x height pixels of one colour: bits follow the same colour.
    void Reset(int width, int height, PixelIndex fill);
    // Follows no colour until the next Build: the pixels' values changed meaning.
    void Forget() { color_.reset(); }

    // Keeps bits [left, right) of row y, or the bit of pixel (x, y), in step with pixels just
    // given `value`. They must lie within the picture.
    void Written(int y, int left, int right, PixelIndex value) {
        if (color_ && Assign(y, left, right, value == *color_))
            pending_.Unite(PixelRect{left, y, right, y + 1});
    }
    void Written(int y, int x, PixelIndex value) {
        if (color_ && Apply(Row(y)[static_cast<unsigned>(x) / 64],
                            std::uint64_t{1} << (static_cast<unsigned>(x) % 64), value == *color_))
            pending_.Unite(PixelRect{x, y, x + 1, y + 1});
    }
    // The same for pixels [top, bottom) of column x.
    void WrittenColumn(int x, int top, int bottom, PixelIndex value) {
        if (!color_ || top >= bottom)
            return;
        const bool set = value == *color_;
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(x) % 64);
        std::uint64_t* word = Row(top) + static_cast<unsigned>(x) / 64;
        bool changed = false;
        for (int y = top; y < bottom; ++y, word += words_)
            changed = Apply(*word, bit, set) || changed;
        if (changed)
            pending_.Unite(PixelRect{x, top, x + 1, bottom});
    }
    // Sets or clears bits [left, right) of row y; says whether any changed.
    bool Assign(int y, int left, int right, bool set) {
        if (left >= right)
            return false;
        std::uint64_t* const row = Row(y);
        const unsigned first = static_cast<unsigned>(left) / 64;
        const unsigned last = static_cast<unsigned>(right - 1) / 64;
        const std::uint64_t from = ~std::uint64_t{0} << (static_cast<unsigned>(left) % 64);
        const std::uint64_t to = ~std::uint64_t{0} >> (63 - static_cast<unsigned>(right - 1) % 64);
        if (first == last)
            return Apply(row[first], from & to, set);
        bool changed = Apply(row[first], from, set);
        for (unsigned w = first + 1; w < last; ++w)
            changed = Apply(row[w], ~std::uint64_t{0}, set) || changed;
        return Apply(row[last], to, set) || changed;
    }

    // The bits of columns [left, right] of a row, worked out once for many rows.
    class Columns {
      public:
        Columns(int left, int right)
            : first_(static_cast<unsigned>(left) / 64),
              last_(static_cast<unsigned>(right) / 64),
              firstBits_(WordBits(first_, left, right)),
              lastBits_(WordBits(last_, left, right)) {}
        bool Any(const std::uint64_t* row) const {
            std::uint64_t bits = (row[first_] & firstBits_) | (row[last_] & lastBits_);
            for (unsigned w = first_ + 1; w < last_; ++w)
                bits |= row[w];
            return bits != 0;
        }
        void Clear(std::uint64_t* row) const {
            row[first_] &= ~firstBits_;
            if (last_ > first_ + 1)
                std::fill(row + first_ + 1, row + last_, std::uint64_t{0});
            row[last_] &= ~lastBits_;
        }

      private:
        unsigned first_;
        unsigned last_;
        std::uint64_t firstBits_;
        std::uint64_t lastBits_;
    };

    // The mask bits of a run [left, right] and of the set bits that end it on both sides, when
    // all of them lie in one word or two neighbouring ones: then whether a row repeats the run is
    // a masked compare a word, and marking it a store a word.
    struct RunBits {
        unsigned Word = 0;
        bool Fits = false;
        bool Two = false;              // whether the second word holds any of it
        std::uint64_t Care[2] = {};    // the run and both ends
        std::uint64_t Expect[2] = {};  // the ends set, the run clear
        std::uint64_t Run[2] = {};

        RunBits(int left, int right, int width) {
            if (left == 0 || right + 1 >= width)
                return;
            Word = static_cast<unsigned>(left - 1) / 64;
            // The run's ends and the run itself, counted from the first word's first bit.
            const unsigned low = static_cast<unsigned>(left - 1) - Word * 64;
            const unsigned high = static_cast<unsigned>(right + 1) - Word * 64;
            if (high >= 128)
                return;
            Fits = true;
            Two = high >= 64;
            Span(low, high, Care);
            Span(low + 1, high - 1, Run);
            for (unsigned k = 0; k < 2; ++k)
                Expect[k] = Care[k] & ~Run[k];
        }

      private:
        // Bits [from, to] of the two words, from <= to + 1 < 128.
        static void Span(unsigned from, unsigned to, std::uint64_t (&bits)[2]) {
            const std::uint64_t all = ~std::uint64_t{0};
            if (from > to) {
                bits[0] = bits[1] = 0;
            } else if (to < 64) {
                bits[0] = (all << from) & (all >> (63 - to));
                bits[1] = 0;
            } else {
                bits[0] = from < 64 ? all << from : 0;
                bits[1] = (from < 64 ? all : all << (from - 64)) & (all >> (127 - to));
            }
        }
    };

    // Whether the row (from the run's first word on) holds exactly the run: its bits clear and
    // both ends set.
    static bool Repeats(const RunBits& run, const std::uint64_t* bits) {
        return (bits[0] & run.Care[0]) == run.Expect[0] &&
               (!run.Two || (bits[1] & run.Care[1]) == run.Expect[1]);
    }

    // The bits of columns [left, right] that lie in word w of a row.
    static std::uint64_t WordBits(unsigned w, int left, int right) {
        const int low = std::max(left, static_cast<int>(w * 64));
        const int high = std::min(right, static_cast<int>(w * 64 + 63));
        if (low > high)
            return 0;
        return (~std::uint64_t{0} << (static_cast<unsigned>(low) % 64)) &
               (~std::uint64_t{0} >> (63 - static_cast<unsigned>(high) % 64));
    }

    std::size_t Words() const { return words_; }
    std::uint64_t* Row(int y) { return bits_.data() + static_cast<std::size_t>(y) * words_; }
    const std::uint64_t* Row(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * words_;
    }

    static bool Test(const std::uint64_t* row, int x) {
        const auto u = static_cast<unsigned>(x);
        return (row[u / 64] >> (u % 64)) & 1u;
    }

    // The first set bit at or after x; the padding makes this at most the row's width, or the
    // width exactly when it is a multiple of 64 and no bit is set.
    int NextSet(const std::uint64_t* row, int x) const {
        const auto u = static_cast<unsigned>(x);
        std::size_t w = u / 64;
        std::uint64_t bits = row[w] & (~std::uint64_t{0} << (u % 64));
        while (bits == 0) {
            if (++w == words_)
                return static_cast<int>(w * 64);
            bits = row[w];
        }
        return static_cast<int>(w * 64) + std::countr_zero(bits);
    }

    // The first clear bit in [x, limit), or limit.
    static int NextClear(const std::uint64_t* row, int x, int limit) {
        while (x < limit) {
            const auto u = static_cast<unsigned>(x);
            const std::uint64_t bits = ~row[u / 64] >> (u % 64);
            if (bits != 0)
                return std::min(limit, x + std::countr_zero(bits));
            x = static_cast<int>((u / 64 + 1) * 64);
        }
        return limit;
    }

    // The start of the run of clear bits that holds x: one past the last set bit before x, or 0.
    static int RunStart(const std::uint64_t* row, int x) {
        std::size_t w = static_cast<std::size_t>(x / 64);
        std::uint64_t bits = x % 64 == 0 ? 0 : row[w] & (~std::uint64_t{0} >> (64 - x % 64));
        while (bits == 0) {
            if (w == 0)
                return 0;
            bits = row[--w];
        }
        return static_cast<int>(w * 64) + 64 - std::countl_zero(bits);
    }

  private:
    static bool Apply(std::uint64_t& word, std::uint64_t bits, bool set) {
        const std::uint64_t old = word;
        word = set ? word | bits : word & ~bits;
        return word != old;
    }
    void Allocate(int width, int height);

    std::vector<std::uint64_t> bits_;
    std::size_t words_ = 0;  // words a row
    std::optional<PixelIndex> color_;
    std::uint64_t version_ = 0;
    std::uint64_t floor_ = 0;  // what was found before this version is not known to hold
    PixelRect pending_;
    std::array<PixelRect, 64> changes_;  // the areas of the last changes, change v at v % 64
};

}  // namespace robotsim
