/*
 * Runs the text helpers over short strings whose results can be checked by eye, with rows for
 * empty text, text without a match and positions at the edges. The caret counts with the letters
 * both in the letter filter and in the punctuation check, so the two have to stay in agreement. A
 * position outside the text raises a KelvornError, while the other helpers give a plain result for
 * all the texts tried here.
 */
#include "helpers/StringHelpers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

using Strings = std::vector<std::string>;

TEST(StringHelpers, WordsAreMaximalRunsOfWordCharacters) {
    // Apostrophe, hyphen and underscore belong to a word, so It's and well-known_fact stay whole,
    // while spaces, the comma and the exclamation mark end one.
    EXPECT_EQ(StringHelpers::getRealWords("It's a well-known_fact, 42 times!"),
              (Strings{"It's", "a", "well-known_fact", "42", "times"}));
    EXPECT_EQ(StringHelpers::getRealWords("  ...  "), Strings{});
    EXPECT_EQ(StringHelpers::getRealWords(""), Strings{});
    EXPECT_EQ(StringHelpers::getWordCount("one,two;;three"), 3);
    EXPECT_EQ(StringHelpers::getWordCount("?!"), 0);
}

TEST(StringHelpers, LetterAndDigitFiltersKeepTheCaretWithTheLetters) {
    EXPECT_EQ(StringHelpers::getLettersFromString("a^1b"), "a^b");
    // The underscore is dropped here although it counts as part of a word in getRealWords.
    EXPECT_EQ(StringHelpers::getLettersFromString("Z-9 y_"), "Zy");
    // Digits are joined without what stood between them: 1, then 2 and 5 with the point gone, give
    // 125.
    EXPECT_EQ(StringHelpers::getNumbersFromString("a^1b 2.5"), "125");
}

TEST(StringHelpers, PunctuationRefusesLettersDigitsCaretsAndByDefaultSpaces) {
    struct Case {
        const char* text;
        bool strict, allowingSpaces;
    };
    // The column strict is the result without a second argument, allowingSpaces the result with
    // true. Empty text holds no refused character and passes. A tab passes even in the strict
    // case, since the space is the one blank that is refused.
    const Case cases[] = {
        {"^", false, false},  {"", true, true},      {"!?", true, true}, {"! ?", false, true},
        {"a", false, false},  {"7!", false, false},  {"\t.", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringHelpers::isPunctuation(c.text), c.strict) << '"' << c.text << '"';
        EXPECT_EQ(StringHelpers::isPunctuation(c.text, true), c.allowingSpaces) << '"' << c.text << '"';
    }
}

TEST(StringHelpers, PositionsCountBackFromTheEndAndAppendAtTheLength) {
    struct Case {
        int32_t position;
        const char* replaced;
        const char* added;
    };
    // In abc, -1 means index 2 and -3 means index 0. At 3, the length, there is no character to
    // replace, so both calls append.
    const Case cases[] = {
        {0, "XXbc", "XXabc"}, {1, "aXXc", "aXXbc"},  {3, "abcXX", "abcXX"},
        {-1, "abXX", "abXXc"}, {-3, "XXbc", "XXabc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringHelpers::replaceCharacterAt("abc", c.position, "XX"), c.replaced) << c.position;
        EXPECT_EQ(StringHelpers::addAt("abc", c.position, "XX"), c.added) << c.position;
    }
    // Replacing a character with empty text deletes it.
    EXPECT_EQ(StringHelpers::replaceCharacterAt("abc", 1, ""), "ac");
    EXPECT_EQ(StringHelpers::addAt("", 0, "x"), "x");
}

TEST(StringHelpers, PositionsOutsideTheTextAreRefused) {
    // 4 and -4 are the first positions past either end of a text of three characters. The last
    // entry is the lowest int32_t, which has no positive counterpart, so a check that negated it
    // would overflow. It is written as a subtraction because 2147483648 does not fit an int.
    for (int32_t position : {4, -4, 1000, -2147483647 - 1}) {
        // Both helpers have the same signature, so one loop can hold their addresses and put them
        // through the same check.
        for (const auto& call : {&StringHelpers::replaceCharacterAt, &StringHelpers::addAt}) {
            try {
                call("abc", position, "X");
                ADD_FAILURE() << "accepted position " << position;
            } catch (const KelvornError& e) {
                EXPECT_EQ(e.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
                EXPECT_EQ(e.extraMessage(), "position");
            }
        }
    }
}

TEST(StringHelpers, CapitalizeStopsAtTheFirstLetterDigitCaretOrSpace) {
    // Leading punctuation is stepped over, so the a in ...abc is raised. A space or a digit ends
    // the search, which leaves " abc" and -9x unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"...abc", "...Abc"}, {" abc", " abc"}, {"hello world", "Hello world"},
        {"?!", "?!"},         {"", ""},         {"-9x", "-9x"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringHelpers::capitalizeFirstLetter(text), expected) << text;
}

TEST(StringHelpers, RemoveTextsTakesTheFirstOccurrenceOfEachInTurn) {
    EXPECT_EQ(StringHelpers::removeTextsFromString("aXbXc", {"X"}), "abXc");
    // One list entry removes one occurrence, so X is listed twice to clear both, and the third
    // entry finds nothing and changes nothing.
    EXPECT_EQ(StringHelpers::removeTextsFromString("aXbXc", {"X", "X", "X"}), "abc");
    // The second text is looked for in what the first left behind.
    EXPECT_EQ(StringHelpers::removeTextsFromString("abXYcd", {"XY", "bc"}), "ad");
    EXPECT_EQ(StringHelpers::removeTextsFromString("abc", {"", "z"}), "abc");
}

TEST(StringHelpers, TrimTakesRunsOfSpaceLineFeedTabAndReturn) {
    // The space between a and b has to survive, which shows that the cut stops at the first other
    // character from each end.
    const std::string text = " \t\r\n a b \n\t\r ";
    EXPECT_EQ(StringHelpers::trimLeft(text), "a b \n\t\r ");
    EXPECT_EQ(StringHelpers::trimRight(text), " \t\r\n a b");
    EXPECT_EQ(StringHelpers::trim(text), "a b");
    EXPECT_EQ(StringHelpers::trim(" \n "), "");
    EXPECT_EQ(StringHelpers::trim("\va\f"), "\va\f");  // other control characters stay
}

TEST(StringHelpers, EmailNeedsNameAtLabelsAndATopLevelOfTwoToFourLetters) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The whole text has to match, so a single trailing space is enough to refuse an address.
    // Several labels may stand before the top level, as in a.b.info, but none of them may be
    // empty.
    const Case cases[] = {
        {"a@b.cd", true},
        {"First.Last+tag_%-@mail-1.example.COM", true},
        {"x@a.b.info", true},
        {"ab.cd", false},          // no at sign
        {"a@b.abcde", false},      // five letters behind the last dot
        {"a@b.c", false},          // one letter
        {"a@b.c1", false},
        {"@b.cd", false},          // empty name
        {"a@.cd", false},          // empty label
        {"a@b..cd", false},
        {"a@cd", false},           // no label
        {"a@b@c.de", false},
        {"a b@c.de", false},
        {"a@b.cd ", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHelpers::isEmail(c.text), c.expected) << c.text;
}

TEST(StringHelpers, EmptyBlankAndCaseInsensitiveEquality) {
    EXPECT_TRUE(StringHelpers::isEmpty(std::nullopt));
    EXPECT_TRUE(StringHelpers::isEmpty(std::string()));
    // A lone space is content for isEmpty but not for isBlank; an absent value counts as both
    // empty and blank.
    EXPECT_FALSE(StringHelpers::isEmpty(std::string(" ")));
    EXPECT_TRUE(StringHelpers::isBlank(std::nullopt));
    EXPECT_TRUE(StringHelpers::isBlank(std::string(" \t\n")));
    EXPECT_FALSE(StringHelpers::isBlank(std::string(" x ")));
    EXPECT_TRUE(StringHelpers::equalsIgnoreCase("Hello", "hELLO"));
    EXPECT_FALSE(StringHelpers::equalsIgnoreCase("Hello", "Hello!"));
    EXPECT_FALSE(StringHelpers::equalsIgnoreCase("a", "b"));
}

}  // namespace
}  // namespace quintavo
