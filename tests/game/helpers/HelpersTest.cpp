/*
 * Checks that a score is written as a rounded whole number with dots between thousands, and that
 * Helpers cannot be constructed.
 */
#include "game/helpers/Helpers.hpp"

#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

TEST(HelpersTest, ScoreTextRoundsAndSeparatesThousands) {
    struct Case {
        double score;
        const char* text;
    };
    // Rounding comes before grouping: 999.4 stays "999", but 999.5 becomes 1000 and so gains a
    // separator. The last case is the largest 32-bit signed integer.
    const Case cases[] = {{0, "0"},           {12, "12"},           {123, "123"},        {999, "999"},
                          {999.4, "999"},     {999.5, "1.000"},     {1005, "1.005"},     {123456, "123.456"},
                          {1000001, "1.000.001"}, {2147483647, "2.147.483.647"}};
    auto field = platform::TextField::create(100, 20);
    for (const Case& c : cases) {
        Helpers::setScoreOnTextFieldWithSeparator(*field, c.score);
        EXPECT_EQ(field->text(), c.text) << c.score;
    }
}

TEST(HelpersTest, CannotBeMade) { EXPECT_THROW(Helpers(), KelvornError); }

}  // namespace
}  // namespace quintavo
