/*
 * Merges, swaps, copies and empties small tables of both map kinds. Merged and swapped results are
 * compared with whole expected tables, so a lost, extra or wrongly overwritten entry fails.
 */
#include "helpers/DictionaryHelpers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace quintavo {
namespace {

TEST(DictionaryHelpers, ConcatLetsTheLaterTableWin) {
    using Table = std::map<std::string, int>;
    const Table first{{"a", 1}, {"b", 2}}, second{{"b", 20}, {"c", 30}}, third{{"c", 300}};
    EXPECT_EQ(DictionaryHelpers::concatAndCreate(first, second, third), (Table{{"a", 1}, {"b", 20}, {"c", 300}}));
    // With the arguments turned round b comes out as 2 instead of 20: the argument order decides,
    // not the size of the value.
    EXPECT_EQ(DictionaryHelpers::concatAndCreate(second, first), (Table{{"a", 1}, {"b", 2}, {"c", 30}}));
    EXPECT_EQ(first, (Table{{"a", 1}, {"b", 2}}));
}

TEST(DictionaryHelpers, SwapCloneKeepsTheLastKeyVisitedForASharedValue) {
    const std::map<std::string, int> table{{"a", 1}, {"b", 2}, {"c", 1}};
    // The map is visited in key order, a before c, so c overwrites a under the shared value 1.
    EXPECT_EQ(DictionaryHelpers::swapClone(table), (std::map<int, std::string>{{1, "c"}, {2, "b"}}));

    const std::unordered_map<int, char> hashed{{1, 'x'}, {2, 'y'}};
    EXPECT_EQ(DictionaryHelpers::swapClone(hashed), (std::unordered_map<char, int>{{'x', 1}, {'y', 2}}));
}

TEST(DictionaryHelpers, CloneIsIndependentAndClearEmpties) {
    std::map<int, int> table{{1, 10}, {2, 20}};
    auto copy = DictionaryHelpers::clone(table);
    DictionaryHelpers::clear(table);
    EXPECT_EQ(DictionaryHelpers::lengthOf(table), 0u);
    EXPECT_EQ(DictionaryHelpers::lengthOf(copy), 2u);
    EXPECT_EQ(copy.at(2), 20);
}

}  // namespace
}  // namespace quintavo
