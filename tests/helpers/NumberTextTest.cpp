/*
 * Checks the two conversions of a double, to text without an exponent and to a wrapped signed
 * 32-bit integer. Both tables include NaN and the infinities, which become words as text and 0 as
 * an integer.
 */
#include "helpers/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quintavo {
namespace {

TEST(NumberText, WritesTheShortestRoundTripDecimalWithoutAnExponent) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {-0.1, "-0.1"},
        {123.456, "123.456"},
        {100, "100"},
        {-0.0, "0"},
        {1e-7, "0.0000001"},        // to_chars gives 1e-07
        {-1.5e-7, "-0.00000015"},   // and -1.5e-07
        {2.5e-5, "0.000025"},
        {0.000123, "0.000123"},
        {1e21, "1000000000000000000000"},
        {-3.25e22, "-32500000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        const std::string text = numberToText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        // NaN is unequal even to itself, so the non-finite rows are judged by their text alone.
        // The row for -0.0 does pass here, because 0 and -0.0 compare equal.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::stod(text), c.value) << text << " reads back as another number";
        }
    }
}

TEST(NumberText, ToInt32TruncatesTowardZeroAndWrapsModulo2To32) {
    struct Case {
        double value;
        int32_t expected;
    };
    // 2147483648 is 2^31, one past the highest value, and lands on the lowest. 4294967297.5 loses
    // its fraction first and then 2^32, which leaves 1.
    const Case cases[] = {
        {-0.9, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647, 2147483647},
        {2147483648.0, -2147483648},
        {-2147483649.0, 2147483647},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {1e20, 1661992960},
        {-1e20, -1661992960},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(toInt32(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace quintavo
