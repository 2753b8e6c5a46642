/*
 * Checks a span-based flood fill and its bit mask of stop pixels against slow, plain versions of
 * the same rules. The fill test draws a random picture, finds the region pixel by pixel, and then
 * compares the recoloured pixels, the returned rectangle, the mask and the blocks with it. The
 * mask tests treat the word-wise searches and the range writes likewise. A mask handed to a fill
 * is built from the pixels as they stand before it, because the fill changes them in place. The
 * random engines have fixed seeds, so a round named in a failure can be run again.
 */
#include "raster/span_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "raster/stop_mask.h"

namespace robotsim {
namespace {

// Entry 0 serves as the wall in the random pictures and as the stop colour in the hand-made cases.
constexpr PixelIndex kPalette[] = {0, 1, 2, 3};

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<PixelIndex> Pixels;
    // Rows follow each other without padding: with a width of 5, (3, 2) is entry 2 * 5 + 3 = 13.
    // The cast makes the product a size_t, and the coordinates are not checked.
    PixelIndex& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The rule itself, one pixel at a time: the pixels reachable from the seed without entering
// `stop`.
std::vector<bool> ReferenceRegion(const Picture& picture, int x, int y, PixelIndex stop) {
    std::vector<bool> seen(picture.Pixels.size());
    std::vector<std::pair<int, int>> todo{{x, y}};
    // A pixel is marked when it is pushed, not when it is popped, so it enters the list at most
    // once and the loop ends. The seed is marked whatever its colour, so a caller must not start
    // on `stop`.
    seen[static_cast<std::size_t>(y) * picture.Width + x] = true;
    while (!todo.empty()) {
        // This is a copy, since pop_back destroys the element.
        const auto [px, py] = todo.back();
        todo.pop_back();
        // Only the four sides count, so areas that touch at a corner stay apart.
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : next) {
            // This test has to come before the index is formed: nx = -1 would otherwise give the
            // last pixel of the row above.
            if (nx < 0 || ny < 0 || nx >= picture.Width || ny >= picture.Height)
                continue;
            const std::size_t i = static_cast<std::size_t>(ny) * picture.Width + nx;
            if (!seen[i] && picture.Pixels[i] != stop) {
                seen[i] = true;
                todo.emplace_back(nx, ny);
            }
        }
    }
    return seen;
}

// Pictures of every kind of region: noise around the density where regions are largest and
// most tangled, and sparse walls of straight lines that make long runs and rooms.
Picture RandomPicture(std::mt19937& random) {
    Picture picture;
    picture.Width = std::uniform_int_distribution(1, 140)(random);
    picture.Height = std::uniform_int_distribution(1, 40)(random);
    picture.Pixels.assign(static_cast<std::size_t>(picture.Width) * picture.Height, kPalette[1]);
    std::uniform_int_distribution<int> colour(0, 3);
    if (random() % 2 == 0) {
        const double density = std::uniform_real_distribution(0.2, 0.6)(random);
        std::bernoulli_distribution wall(density);
        // Colour 0 also turns up among the pixels that are no wall, one time in four. A density of
        // 0.2 thus gives about 0.2 + 0.8 / 4 = 0.4 of colour 0, and 0.6 gives about 0.7.
        for (auto& p : picture.Pixels)
            p = wall(random) ? kPalette[0] : kPalette[colour(random)];
    } else {
        const int lines = std::uniform_int_distribution(0, 12)(random);
        for (int i = 0; i < lines; ++i) {
            const bool across = random() % 2 == 0;
            const int at = std::uniform_int_distribution(
                0, (across ? picture.Height : picture.Width) - 1)(random);
            // Both ends are included, so gap can equal the length of the line. No k matches it
            // then, and the wall has no opening.
            const int gap =
                std::uniform_int_distribution(0, across ? picture.Width : picture.Height)(random);
            for (int k = 0; k < (across ? picture.Width : picture.Height); ++k) {
                if (k != gap)
                    (across ? picture.At(k, at) : picture.At(at, k)) = kPalette[0];
            }
        }
        for (auto& p : picture.Pixels) {
            if (p != kPalette[0] && random() % 8 == 0)
                p = kPalette[colour(random)];
        }
    }
    return picture;
}

StopMask Built(const Picture& picture, PixelIndex color) {
    StopMask mask;
    mask.Build(picture.Pixels.data(), picture.Width, picture.Height, color);
    return mask;
}

// Only the bits inside the picture are compared; padding after the last column may differ.
bool SameMask(const StopMask& a, const StopMask& b, const Picture& picture) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (StopMask::Test(a.Row(y), x) != StopMask::Test(b.Row(y), x))
                return false;
        }
    }
    return true;
}

TEST(SpanFillTest, EqualsTheRuleOnRandomPicturesWithTheSameWorkingStorage) {
    std::mt19937 random(2026);
    SpanFill fill;  // one filler for all, as a canvas keeps it, so stale storage would show
    for (int round = 0; round < 3000; ++round) {
        Picture picture = RandomPicture(random);
        // The two colours are drawn independently, so the fill colour can equal the stop colour or
        // the one already under the seed.
        const PixelIndex stop = kPalette[random() % 4];
        const PixelIndex color = kPalette[random() % 4];
        const int x = std::uniform_int_distribution(0, picture.Width - 1)(random);
        const int y = std::uniform_int_distribution(0, picture.Height - 1)(random);
        // Such a seed has no region, and ReferenceRegion would wrongly count it as one pixel.
        if (picture.At(x, y) == stop)
            continue;
        const std::vector<bool> region = ReferenceRegion(picture, x, y, stop);
        Picture expected = picture;
        PixelRect expectedRect;
        std::set<std::pair<int, int>> expectedPixels;
        for (int py = 0; py < picture.Height; ++py) {
            for (int px = 0; px < picture.Width; ++px) {
                if (region[static_cast<std::size_t>(py) * picture.Width + px]) {
                    expected.At(px, py) = color;
                    // Right and bottom are exclusive: pixel (4, 2) adds {4, 2, 5, 3}.
                    expectedRect.Unite(PixelRect{px, py, px + 1, py + 1});
                    expectedPixels.emplace(px, py);
                }
            }
        }

        StopMask mask = Built(picture, stop);
        const PixelRect rect =
            fill.Fill(picture.Pixels.data(), picture.Width, picture.Height, mask, x, y, color);
        ASSERT_EQ(picture.Pixels, expected.Pixels) << "round " << round;
        ASSERT_EQ(rect, expectedRect) << "round " << round;
        // The mask must match one built afresh from the recoloured pixels. When color equals stop,
        // the whole region has become stop pixels and its bits have to be set.
        ASSERT_TRUE(SameMask(mask, Built(picture, stop), picture)) << "round " << round;
        // The blocks are the region, each pixel once.
        std::set<std::pair<int, int>> covered;
        // Bottom is exclusive but Right is inclusive, so Left 3 and Right 5 cover three pixels. A
        // pixel covered twice makes emplace return false.
        for (const PixelBlock& block : fill.Blocks()) {
            for (int py = block.Top; py < block.Bottom; ++py) {
                for (int px = block.Left; px <= block.Right; ++px)
                    ASSERT_TRUE(covered.emplace(px, py).second) << "round " << round;
            }
        }
        ASSERT_EQ(covered, expectedPixels) << "round " << round;
    }
}

TEST(SpanFillTest, FillsAWholeLargePictureAndARegionOfOnePixel) {
    SpanFill fill;
    Picture big{751, 751, std::vector<PixelIndex>(751u * 751u, kPalette[2])};
    // No pixel has this colour, so no bit is set and only the picture's edges bound the fill. The
    // width ends inside a word: 751 = 11 * 64 + 47.
    StopMask none = Built(big, kPalette[0]);
    EXPECT_EQ(fill.Fill(big.Pixels.data(), 751, 751, none, 400, 300, kPalette[1]),
              (PixelRect{0, 0, 751, 751}));
    EXPECT_EQ(big.Pixels, std::vector<PixelIndex>(751u * 751u, kPalette[1]));

    Picture dot{3, 3, std::vector<PixelIndex>(9, kPalette[0])};
    dot.At(1, 1) = kPalette[1];
    StopMask mask = Built(dot, kPalette[0]);
    EXPECT_EQ(fill.Fill(dot.Pixels.data(), 3, 3, mask, 1, 1, kPalette[3]), (PixelRect{1, 1, 2, 2}));
    EXPECT_EQ(dot.At(1, 1), kPalette[3]);
}

// The word-wise searches against a walk over the bits, on rows whose widths lie on both sides
// of a word's end, so the padding and every position in a word are met.
TEST(StopMaskTest, SearchesEqualAWalkOverTheBits) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        Picture row;
        row.Width = std::uniform_int_distribution(1, 200)(random);
        row.Height = 1;
        // At 1 each pixel is a stop; at 40 the clear runs are often longer than a word.
        const unsigned every = 1 + random() % 40;
        for (int x = 0; x < row.Width; ++x)
            row.Pixels.push_back(random() % every == 0 ? kPalette[0] : kPalette[1]);
        const StopMask mask = Built(row, kPalette[0]);
        const std::uint64_t* bits = mask.Row(0);
        // Reads the pixels, not the mask, so the expected values do not depend on the bits under
        // test.
        const auto set = [&](int x) {
            return row.Pixels[static_cast<std::size_t>(x)] == kPalette[0];
        };
        for (int x = 0; x < row.Width; ++x) {
            ASSERT_EQ(StopMask::Test(bits, x), set(x));
            // With no set bit from x onwards the walk ends at the width, which NextSet must return
            // too.
            int next = x;
            while (next < row.Width && !set(next))
                ++next;
            ASSERT_EQ(mask.NextSet(bits, x), next) << row.Width << " " << x;
            // The first limit is x itself, an empty range whose answer is x. Later steps vary from
            // 1 to 7.
            for (int limit = x; limit <= row.Width; limit += 1 + limit % 7) {
                int clear = x;
                while (clear < limit && set(clear))
                    ++clear;
                ASSERT_EQ(StopMask::NextClear(bits, x, limit), clear) << row.Width << " " << x;
            }
            // RunStart is asked only about clear positions; the run begins after the nearest set
            // bit to the left, or at 0.
            if (!set(x)) {
                int start = x;
                while (start > 0 && !set(start - 1))
                    --start;
                ASSERT_EQ(StopMask::RunStart(bits, x), start) << row.Width << " " << x;
            }
        }
    }
}

TEST(StopMaskTest, AssignSetsAndClearsExactlyTheRange) {
    Picture row{150, 1, std::vector<PixelIndex>(150, kPalette[1])};
    StopMask mask = Built(row, kPalette[0]);
    // The whole row, a range inside one word, one across the end at 64, one touching three words,
    // and exactly the second word.
    for (const auto& [left, right] : {std::pair{0, 150}, {3, 9}, {60, 70}, {10, 140}, {64, 128}}) {
        // Clears what the previous range set, so each case starts from an empty row.
        mask.Assign(0, 0, 150, false);
        mask.Assign(0, left, right, true);
        for (int x = 0; x < 150; ++x)
            ASSERT_EQ(StopMask::Test(mask.Row(0), x), x >= left && x < right) << left << " " << x;
        EXPECT_EQ(mask.NextSet(mask.Row(0), 0), left == 0 ? 0 : left);
    }
}

}  // namespace
}  // namespace robotsim
