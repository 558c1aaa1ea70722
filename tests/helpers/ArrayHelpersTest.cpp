/*
 * Checks the list helpers on small literal inputs: shuffles and random picks, cyclic sequences,
 * removal of values and duplicates, and totals and extremes of numbers. Random results become
 * predictable through a ScriptedRandom on the stack, which the helpers pick up without being
 * handed it, so it has to be alive while they run. Refusals go through argumentErrorOf, which
 * turns the thrown message into a string to compare.
 */
#include "helpers/ArrayHelpers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedRandom.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

using Strings = std::vector<std::string>;

// Runs f and gives back the message of the std::invalid_argument it throws. A call that returns
// normally yields "no error", so a missing refusal shows up as a readable mismatch. Exceptions of
// other types are not caught here and fail the calling test.
template <typename F>
std::string argumentErrorOf(F&& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(ArrayHelpersShuffle, EachStepSwapsWithAnIndexDrawnOverTheWholeList) {
    // With n = 3, randomInt(0, 2) gives 0 for r = 0, 1 for r = 0.5 and 2 for r = 0.9.
    struct Case {
        std::vector<double> draws;
        Strings expected;
    };
    const Case cases[] = {
        {{0.0}, {"c", "a", "b"}},            // swaps (0,0), (1,0), (2,0)
        {{0.9, 0.9, 0.9}, {"c", "a", "b"}},  // swaps (0,2), (1,2), (2,2)
        {{0.5, 0.9, 0.0}, {"a", "c", "b"}},  // swaps (0,1), (1,2), (2,0)
    };
    // The third row goes from a b c to b a c, then b c a, then a c b. Drawing over the whole list
    // keeps the last step free to reach index 0.
    for (const auto& c : cases) {
        test::ScriptedRandom random(c.draws);
        Strings items{"a", "b", "c"};
        ArrayHelpers::shuffle(items);
        EXPECT_EQ(items, c.expected);
        // One draw per item, even when an item is swapped with itself. A script of one value
        // serves all three draws.
        EXPECT_EQ(random.count, 3u);
    }
}

TEST(ArrayHelpersShuffle, ShortListsDrawNothingAndLongOnesKeepTheirItems) {
    test::ScriptedRandom random({0.3});
    Strings empty, one{"x"};
    ArrayHelpers::shuffle(empty);
    ArrayHelpers::shuffle(one);
    EXPECT_EQ(random.count, 0u);
    EXPECT_EQ(one, Strings{"x"});

    RandomSource::global().seed(7);
    std::vector<int> items(60);
    for (int i = 0; i < 60; ++i) items[i] = i;
    ArrayHelpers::shuffle(items);
    // Finding 0 to 59 in the sorted copy shows that the swaps neither lost nor repeated an item.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(items, sorted);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(ArrayHelpers, RandomChoicesAreTheHeadOfAShuffledCopy) {
    const Strings items{"a", "b", "c"};
    {
        test::ScriptedRandom random({0.0});  // shuffles the copy to c, a, b
        EXPECT_EQ(ArrayHelpers::getRandomChoices(items, 2), (Strings{"c", "a"}));
        // Asking for the full length is still allowed; 4 of 3 is the first count refused below.
        EXPECT_EQ(ArrayHelpers::getRandomChoices(items, 3), (Strings{"c", "a", "b"}));
        EXPECT_TRUE(ArrayHelpers::getRandomChoices(items, 0).empty());
    }
    EXPECT_EQ(items, (Strings{"a", "b", "c"}));
    EXPECT_EQ(argumentErrorOf([&] { ArrayHelpers::getRandomChoices(items, 4); }), "numItems is bigger than arr.length!!!");
    EXPECT_EQ(argumentErrorOf([&] { ArrayHelpers::getRandomChoices(items, -1); }), "numItems is negative!!!");
}

TEST(ArrayHelpers, GenerateSequenceReadsCyclicallyInEitherDirection) {
    const Strings abc{"a", "b", "c"};
    // From index 1 the walk to the right reads 1, 2, 0, 1, 2, and the walk to the left reads 1, 0,
    // 2, 1, 0.
    EXPECT_EQ(ArrayHelpers::generateSequence(abc, 5, 1, ArrayHelpers::DIRECTION_RIGHT),
              (Strings{"b", "c", "a", "b", "c"}));
    EXPECT_EQ(ArrayHelpers::generateSequence(abc, 5, 1, ArrayHelpers::DIRECTION_LEFT),
              (Strings{"b", "a", "c", "b", "a"}));
    // Left out, the start is 0 and the direction is right.
    EXPECT_EQ(ArrayHelpers::generateSequence(abc, 2), (Strings{"a", "b"}));
    EXPECT_EQ(ArrayHelpers::generateSequence(Strings{"z"}, 3, 0, ArrayHelpers::DIRECTION_LEFT), (Strings{"z", "z", "z"}));
}

TEST(ArrayHelpers, GenerateSequenceRefusesBadArgumentsInOrder) {
    const Strings abc{"a", "b", "c"};
    struct Case {
        Strings arr;
        int32_t length, start, direction;
        const char* error;
    };
    // The row with length 0, start 9 and direction 7 must name the length, so that check comes
    // first. An empty list has no valid start, not even 0. Direction -1 is refused too: the
    // constants are choices, not a signed step.
    const Case cases[] = {
        {abc, 0, 0, 1, "length"},
        {abc, -2, 0, 1, "length"},  // refused rather than answered with an empty list
        {abc, 0, 9, 7, "length"},
        {{}, 1, 0, 1, "start"},
        {abc, 1, 3, 1, "start"},
        {abc, 1, -1, 1, "start"},  // never read before the first item
        {abc, 1, 0, 2, "direction"},
        {abc, 1, 0, -1, "direction"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(argumentErrorOf([&] { ArrayHelpers::generateSequence(c.arr, c.length, c.start, c.direction); }), c.error)
            << c.length << "," << c.start << "," << c.direction;
    }
}

TEST(ArrayHelpers, RemoveValueTakesEveryEqualItem) {
    Strings items{"x", "a", "x", "b", "x"};
    // The result tells whether something was removed, so the second call gives false and leaves
    // the list alone.
    EXPECT_TRUE(ArrayHelpers::removeValue(items, "x"));
    EXPECT_EQ(items, (Strings{"a", "b"}));
    EXPECT_FALSE(ArrayHelpers::removeValue(items, "x"));
    EXPECT_EQ(items, (Strings{"a", "b"}));
}

TEST(ArrayHelpers, RemoveDuplicatesKeepsLastOccurrencesAndTheException) {
    std::vector<int> numbers{1, 2, 1, 3, 2};
    ArrayHelpers::removeDuplicates(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 2}));

    std::vector<int> withException{1, 2, 1, 3, 2, 1};
    // The exception value keeps its copies in place: the three 1s stay, while the earlier 2 still
    // gives way to the later one.
    ArrayHelpers::removeDuplicates(withException, 1);
    EXPECT_EQ(withException, (std::vector<int>{1, 1, 3, 2, 1}));

    // The characters of a font group: each once, in the order of their last occurrence.
    Strings letters{"h", "e", "l", "l", "o", " ", "w", "o", "r", "l", "d", " "};
    ArrayHelpers::removeDuplicates(letters);
    EXPECT_EQ(letters, (Strings{"h", "e", "w", "o", "r", "l", "d", " "}));

    // With absent items, the absent exception keeps every absent copy.
    using Maybe = std::optional<int>;
    std::vector<Maybe> maybes{std::nullopt, 1, std::nullopt, 1};
    // std::in_place makes an outer optional that holds an absent Maybe. A bare std::nullopt would
    // instead mean that no exception is given.
    ArrayHelpers::removeDuplicates(maybes, std::optional<Maybe>(std::in_place));
    EXPECT_EQ(maybes, (std::vector<Maybe>{std::nullopt, std::nullopt, 1}));
}

TEST(ArrayHelpers, SumTruncatesTheRunningTotalTo32Bits) {
    // The total is cut after each addition: 1.5 becomes 1, then 2.5 becomes 2, where cutting only
    // at the end would give 3.
    EXPECT_EQ(ArrayHelpers::sum(std::vector<double>{1.5, 1.5}), 2);
    EXPECT_EQ(ArrayHelpers::sum(std::vector<double>{}), 0);
    EXPECT_EQ(ArrayHelpers::sum(std::vector<double>{-1.5, 0.7}), 0);
    // One past the largest 32-bit value wraps round to the smallest.
    EXPECT_EQ(ArrayHelpers::sum(std::vector<int64_t>{2147483647, 1}), -2147483648.0);
}

TEST(ArrayHelpers, MaxAndMinCompareAsNumbers) {
    EXPECT_EQ(ArrayHelpers::max(std::vector<double>{}), 0);
    EXPECT_EQ(ArrayHelpers::min(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayHelpers::max(std::vector<int>{3, -1, 7, 2}), 7);
    EXPECT_EQ(ArrayHelpers::min(std::vector<int>{3, -1, 7, 2}), -1);
    // The search can't start from 0, or a list of negative numbers would give 0.
    EXPECT_EQ(ArrayHelpers::max(std::vector<double>{-4, -2.5}), -2.5);
    // A NaN wins wherever it stands. It never equals itself, hence std::isnan rather than
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ArrayHelpers::max(std::vector<double>{1, NAN, 5})));
    EXPECT_TRUE(std::isnan(ArrayHelpers::min(std::vector<double>{NAN, 1})));
}

}  // namespace
}  // namespace quintavo
