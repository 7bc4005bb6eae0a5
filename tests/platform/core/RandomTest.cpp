/*
 * Pins the random generator to known output: raw draws, bounded ints, floats and the process-wide
 * source are compared with exact values for fixed seeds. Further tests check range edges, empty
 * ranges and coverage with many draws. Because the seeds are fixed, each run sees the same
 * numbers, and a change to the algorithm or to the number of draws per call shows as a failure.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace rt;

// Expected values come from an independent Python transcription of pcg_basic.c (pcg32_srandom_r,
// pcg32_random_r), with the bounded and float mappings written out the same way. Seed 42 on stream 54
// is also the sequence the reference pcg32-demo prints.
TEST(Random, SeedGivesTheReferenceSequence) {
    struct Case {
        uint64_t seed;
        std::vector<uint32_t> first;
    };
    const Case cases[] = {
        {42, {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e}},
        {7, {0xa454b9c3, 0x6c327fbc, 0x198bc4fd, 0xb7666de2}},
    };
    for (const auto& c : cases) {
        Random r(c.seed);
        for (uint32_t want : c.first) EXPECT_EQ(r.next(), want) << "seed " << c.seed;
    }
}

TEST(Random, BoundedIntsAndFloatsMatchTheReference) {
    Random a(42);
    // The values fit scaling the draw by the range width, not taking a remainder: 0xa15c02b7 is
    // about 0.630 of 2^32, so 0..10 gives 6, and -100..100 gives 126 - 100 = 26.
    for (int want : {6, 4, 7, 5, 7, 7, 7, 5}) EXPECT_EQ(a.randomInt(0, 10), want);
    Random b(42);
    for (int want : {26, -4, 45, 2, 49, 59}) EXPECT_EQ(b.randomInt(-100, 100), want);
    Random c(42);
    // The width here is 2^32 - 1, which does not fit in an int, so the subtraction has to be done
    // in a wider or unsigned type.
    for (int want : {559678134, -79170552, 974992175, 64156306})
        EXPECT_EQ(c.randomInt(INT_MIN, INT_MAX), want);
    Random d(42);
    // Exact hex floats. The first is the top 24 bits of the draw, 0xa15c02, divided by 0xFFFFFF
    // and rounded to float.
    for (float want : {0x1.42b806p-1f, 0x1.ed1fd2p-2f, 0x1.743a68p-1f, 0x1.07a5e6p-1f})
        EXPECT_EQ(d.randomFloat(0.f, 1.f), want);
    Random e(42);
    for (float want : {0x1.777a1p+0f, 0x1.4c178p-1f, 0x1.ffa0ap+0f, 0x1.aa107p-1f})
        EXPECT_EQ(e.randomFloat(-2.f, 3.5f), want);
}

TEST(Random, ProcessWideSourceRestartsOnSeed) {
    seedRandom(7);
    uint32_t first = rt::randomSource().next();
    // Moves the source on, so the reseed below has something to undo.
    rt::randomSource().next();
    seedRandom(7);
    EXPECT_EQ(rt::randomSource().next(), first);
    EXPECT_EQ(first, 0xa454b9c3u);
    seedRandom(Random::kDefaultSeed);
    // The default seed gives the same first draw as seed 42 above.
    EXPECT_EQ(rt::randomSource().next(), 0xa15c02b7u);
}

TEST(Random, EmptyRangesGiveMinAndDrawNothing) {
    Random r(42);
    EXPECT_EQ(r.randomInt(-4, -5), -4);
    EXPECT_EQ(r.randomInt(3, 3), 3);
    EXPECT_EQ(r.randomFloat(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(r.randomFloat(1.f, -1.f), 1.f);
    // Still the first value of seed 42, which proves that none of the four calls above used up a
    // draw.
    EXPECT_EQ(r.next(), 0xa15c02b7u);
}

TEST(Random, IntsStayInRangeAndCoverSmallRanges) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 3}, {-4, -1}, {-2, 2}, {5, 6}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 3, INT_MAX}};
    Random r(123);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.randomInt(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The upper bound is exclusive, so a range holds max - min values: {-2, 2} must yield
        // exactly four. With 2000 draws over at most four values, each one turns up.
        EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.max) - c.min) << c.min;
    }
    for (int i = 0; i < 2000; ++i) ASSERT_LT(r.randomInt(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatsStayInTheClosedRangeAndReachBothEnds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.f, 1.f}, {-3.f, -2.f}, {0.1f, 0.3f}, {-1e30f, 1e30f}, {-3.4e38f, 3.4e38f}};
    Random r(9);
    for (const auto& c : cases) {
        // Each starts at the opposite end, so the first draw replaces both.
        float lo = c.max, hi = c.min;
        for (int i = 0; i < 100000; ++i) {
            float v = r.randomFloat(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Computed in double because the last range spans 6.8e38, more than a float can hold.
        double span = static_cast<double>(c.max) - c.min;
        // About 100 of the 100000 draws should fall in the lowest thousandth of the range, and as
        // many in the highest.
        EXPECT_LT(lo, c.min + span * 1e-3) << c.min;
        EXPECT_GT(hi, c.max - span * 1e-3) << c.max;
        // The extreme draws of 24 bits land exactly on the ends.
        EXPECT_EQ(Random::scale24(0, c.min, c.max), c.min);
        EXPECT_EQ(Random::scale24(0xFFFFFF, c.min, c.max), c.max);
    }
}
