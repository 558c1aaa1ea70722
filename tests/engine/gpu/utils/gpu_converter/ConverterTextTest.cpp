#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quintavo {
namespace {

TEST(ConverterText, DocumentTextsLoseWhatCannotStandInXml) {
    struct Case {
        std::string text;
        std::string clean;
    };
    const Case cases[] = {
        {"Best score", "Best score"},
        {"Tab\tLine\nReturn\r", "Tab\tLine\nReturn\r"},       // XML whitespace and line breaks stay
        {std::string("a\0b", 3), "ab"},                        // NUL
        {"a\x01\x08\x0B\x0C\x1F" "b", "ab"},                   // other C0 controls
        {"a\x7F" "b", "ab"},                                   // DEL
        {"a\xC2\x85\xC2\x9F" "b", "ab"},                       // C1 controls
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},  // é € U+1F600
        {"a\xEF\xBF\xBE\xEF\xBF\xBF" "b", "ab"},               // U+FFFE, U+FFFF
        {"a\xFF" "b", "ab"},                                   // not UTF-8
        {"a\xC3", "a"},                                        // cut-off sequence
        {"a\xC0\xAF" "b", "ab"},                               // overlong "/"
        {"a\xED\xA0\x80" "b", "ab"},                           // surrogate
        {"a\xF4\x90\x80\x80" "b", "ab"},                       // beyond U+10FFFF
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConverterText::cleanForDocument(c.text), c.clean) << c.text;
}

TEST(ConverterText, Utf16SkipsMalformedBytes) {
    EXPECT_EQ(ConverterText::toUtf16("a\xFF" "b\xC3"), u"ab");
    EXPECT_EQ(ConverterText::toUtf16("\xC3\xA9\xF0\x9F\x98\x80"), u"\u00E9\U0001F600");
    // Glyph ids are these units: the space is 32, a line break 10, a character beyond the BMP two.
    EXPECT_EQ(ConverterText::toUtf16(" \n\xF0\x9F\x98\x80"), (std::u16string{32, 10, 0xD83D, 0xDE00}));
}

}  // namespace
}  // namespace quintavo
