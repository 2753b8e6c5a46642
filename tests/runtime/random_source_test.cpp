#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace robotsim {
namespace {

std::vector<std::int32_t> FirstDraws(SplitMixRandom& random, int count) {
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Draw());
    return draws;
}

// The sequence is part of what a seed means: pinning it keeps boards identical on every
// machine and across changes of compiler.
TEST(SplitMixRandomTest, GivesTheFixedSequenceForASeed) {
    SplitMixRandom random(1);
    EXPECT_EQ(FirstDraws(random, 5),
              (std::vector<std::int32_t>{18565, 24437, 31817, 14560, 14557}));
}

TEST(SplitMixRandomTest, ReseedingRestartsTheSequence) {
    SplitMixRandom random(12345);
    const auto first = FirstDraws(random, 20);
    random.Seed(12345);
    EXPECT_EQ(FirstDraws(random, 20), first);
    random.Seed(12346);
    EXPECT_NE(FirstDraws(random, 20), first);
}

// Fixed seeds, among them the extremes, so that a failure here can be reproduced.
TEST(SplitMixRandomTest, DrawsStayWithinZeroTo32767) {
    for (const std::uint32_t seed : {0u, 1u, 1765838400u, 0xFFFFFFFFu}) {
        SplitMixRandom random(seed);
        bool sawHigh = false;
        for (int i = 0; i < 100000; ++i) {
            const std::int32_t draw = random.Draw();
            ASSERT_GE(draw, 0) << "seed " << seed;
            ASSERT_LE(draw, RandomSource::kRandomMax) << "seed " << seed;
            sawHigh = sawHigh || draw > 30000;
        }
        EXPECT_TRUE(sawHigh) << "seed " << seed;
    }
}

}  // namespace
}  // namespace robotsim
