/*
 * Pins the rounding, wrapping and edge behaviour of the numeric helpers with tables of inputs and
 * results. The random helpers draw from the global random source, which a test either scripts, so
 * that the result can be worked out by hand, or seeds, so that the distribution repeats. Several
 * rows hold fractions or values beyond 32 bits, to show that the integer helpers cut and wrap
 * their input first.
 */
#include "helpers/MathHelpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ScriptedRandom.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

// The largest double below 1, the highest draw that a range from 0 up to but without 1 can give.
constexpr double JUST_BELOW_ONE = 0.9999999999999999;

TEST(MathHelpersRandom, RandomIntRoundsHalfUpSoTheEndsComeHalfAsOften) {
    struct Case {
        double min, max, r;
        int32_t expected;
    };
    // The results follow min + r * (max - min) + 0.5, cut toward zero. For 1 to 3, 0.2499 gives
    // 1.9998 and so 1, while 0.25 gives exactly 2.
    const Case cases[] = {
        {1, 3, 0.0, 1},  {1, 3, 0.2499, 1}, {1, 3, 0.25, 2}, {1, 3, 0.7499, 2}, {1, 3, 0.75, 3},
        {1, 3, JUST_BELOW_ONE, 3},
        {5, 5, 0.0, 5},  {5, 5, JUST_BELOW_ONE, 5},
        // Truncation goes toward zero, so a negative range never reaches its minimum.
        {-2, 2, 0.0, -1}, {-2, 2, 0.126, 0}, {-2, 2, 0.624, 0}, {-2, 2, 0.626, 1},
    };
    for (const auto& c : cases) {
        test::ScriptedRandom random({c.r});
        EXPECT_EQ(MathHelpers::randomInt(c.min, c.max), c.expected) << c.min << ".." << c.max << " r=" << c.r;
    }
}

TEST(MathHelpersRandom, RandomIntFromTheGeneratorGivesTheInnerValueHalfTheTime) {
    RandomSource::global().seed(42);
    std::map<int32_t, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[MathHelpers::randomInt(1, 3)];
    EXPECT_EQ(counts.size(), 3u);
    // The value 2 takes the draws from 0.25 up to 0.75. The standard deviation of a share over
    // 40000 draws is at most 0.0025, so 0.02 leaves wide room.
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[3] / double(draws), 0.25, 0.02);
}

TEST(MathHelpersRandom, RandomNumberScalesTheDrawIntoTheRange) {
    test::ScriptedRandom random({0.5});
    EXPECT_DOUBLE_EQ(MathHelpers::randomNumber(2, 4), 3);
    EXPECT_DOUBLE_EQ(MathHelpers::randomNumber(), 0.5);
}

TEST(MathHelpers, RoundToDecimalsAddsAHalfAndTruncatesTowardZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // The half is added to negatives too: -12.343 becomes -1234.3 + 0.5 = -1233.8, is cut to -1233
    // and gives -12.33.
    const Case cases[] = {
        {1.005, 2, 1},  // the product is 100.49999...
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {-12.343, 2, -12.33},
        {-1.26, 1, -1.2},
        {3.14159265, 5, 3.14159},
        {2.5, 0, 3},
        {3e9, 0, -1294967296},  // beyond 32 bits the product wraps
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MathHelpers::roundToDecimals(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    }
}

TEST(MathHelpers, ClampTestsTheMinimumFirst) {
    struct Case {
        double value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2},
        // min above max: min for a value below min, max for any other.
        {1, 5, 2, 5}, {3, 5, 2, 5}, {7, 5, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathHelpers::clamp(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
    }
    // Comparisons with NaN are false, so neither limit replaces it.
    EXPECT_TRUE(std::isnan(MathHelpers::clamp(NAN, 0, 3)));
}

TEST(MathHelpers, RangeAndToleranceIncludeTheirEnds) {
    EXPECT_TRUE(MathHelpers::isBetween(0, 0, 1));
    EXPECT_TRUE(MathHelpers::isBetween(1, 0, 1));
    EXPECT_FALSE(MathHelpers::isBetween(1.0001, 0, 1));
    EXPECT_TRUE(MathHelpers::areEqual(1, 2));
    EXPECT_FALSE(MathHelpers::areEqual(1, 2.01));
    EXPECT_TRUE(MathHelpers::areEqual(1, 1.5, 0.5));
    EXPECT_FALSE(MathHelpers::areEqual(1, 1.75, 0.5));
    EXPECT_FALSE(MathHelpers::areEqual(NAN, NAN));
}

TEST(MathHelpers, ParityReadsTheLowBitOfTheTruncatedValue) {
    struct Case {
        double value;
        bool even;
    };
    // 4294967297 is 2^32 + 1, which wraps to 1 and is odd.
    const Case cases[] = {{4, true}, {-3, false}, {2.9, true}, {-2.9, true}, {4294967297.0, false}, {0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathHelpers::isEven(c.value), c.even) << c.value;
        EXPECT_EQ(MathHelpers::isOdd(c.value), !c.even) << c.value;
    }
}

TEST(MathHelpers, AddLeadingZeroWritesThe32BitValuePaddingOnlyZeroToNine) {
    const std::pair<double, const char*> cases[] = {
        {7, "07"}, {0, "00"}, {9.5, "09"}, {10, "10"}, {-3, "-3"}, {10.5, "10"}, {-3.7, "-3"}, {4294967306.0, "10"}, {123456789, "123456789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(MathHelpers::addLeadingZero(value), text) << value;
}

TEST(MathHelpers, ByteUnitsShiftTheTruncatedValueWithSign) {
    EXPECT_EQ(MathHelpers::bytesToKb(2047), 1);
    EXPECT_EQ(MathHelpers::bytesToKb(2048), 2);
    EXPECT_EQ(MathHelpers::bytesToMb(1048575), 0);
    EXPECT_EQ(MathHelpers::bytesToMb(1048576), 1);
    // An arithmetic shift rounds down, so -1 stays -1 where a division by 1024 would give 0.
    EXPECT_EQ(MathHelpers::bytesToKb(-1), -1);
    EXPECT_EQ(MathHelpers::bytesToMb(4294967296.0 + 3 * 1048576.0), 3);  // wraps to 3 MiB
}

}  // namespace
}  // namespace quintavo
