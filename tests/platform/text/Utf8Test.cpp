/*
 * Checks Utf8 in both directions: decoding the first character of a byte string, encoding a code
 * point and splitting it into UTF-16 units. Malformed input gives no value when decoding, while
 * refused code points give an empty string or a count of 0.
 */
#include "platform/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quintavo::platform {
namespace {

TEST(Utf8, DecodesWellFormedCharactersOnly) {
    struct Case {
        const char* text;
        char32_t codePoint;  // 0: malformed
        size_t length;
    };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9z", U'\u00E9', 2},
        {"\xE2\x82\xAC", U'\u20AC', 3},
        {"\xF0\x9D\x84\x9E", U'\U0001D11E', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\xC1\x81", 0, 0},              // overlong "A"
        {"\xE0\x80\xAF", 0, 0},          // overlong "/"
        {"\xF0\x82\x82\xAC", 0, 0},      // overlong euro sign
        {"\xED\xA0\x80", 0, 0},          // a surrogate half
        {"\xF4\x90\x80\x80", 0, 0},      // beyond U+10FFFF
        {"\xE2\x82", 0, 0},              // cut short
        {"\xE2\x41\x82", 0, 0},          // broken by an ASCII byte
        {"\x80", 0, 0},                  // a stray continuation byte
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        const auto decoded = Utf8::decodeFirst(c.text);
        // Printed with escapes, since the malformed bytes could not be shown as text.
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        if (c.codePoint == 0) {
            EXPECT_FALSE(decoded.has_value());
            continue;
        }
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->codePoint, c.codePoint);
        EXPECT_EQ(decoded->length, c.length);
    }
    // Empty input counts as having no character, not as a character of length 0.
    EXPECT_FALSE(Utf8::decodeFirst("").has_value());
}

TEST(Utf8, EncodesAndSplitsIntoUtf16WhatItDecodes) {
    // The list includes the edges where the byte count changes: U+07FF is the last of two bytes,
    // U+0800 the first of three and U+10000 the first of four.
    for (char32_t c : {U'A', U'\u00E9', U'\u07FF', U'\u0800', U'\uFFFD', U'\U00010000', U'\U0001D11E', U'\U0010FFFF'}) {
        const std::string bytes = Utf8::encode(c);
        const auto decoded = Utf8::decodeFirst(bytes);
        ASSERT_TRUE(decoded.has_value()) << static_cast<uint32_t>(c);
        EXPECT_EQ(decoded->codePoint, c);
        EXPECT_EQ(decoded->length, bytes.size());
    }
    char16_t units[2];
    EXPECT_EQ(Utf8::toUtf16(U'\u20AC', units), 1);
    EXPECT_EQ(units[0], u'\u20AC');
    EXPECT_EQ(Utf8::toUtf16(U'\U0001D11E', units), 2);
    // 0x1D11E less 0x10000 is 0xD11E; its upper ten bits, 0x34, are added to 0xD800 and its lower
    // ten, 0x11E, to 0xDC00.
    EXPECT_EQ(units[0], 0xD834);
    EXPECT_EQ(units[1], 0xDD1E);
    // Both ends of the surrogate range and the first value past U+10FFFF.
    for (char32_t refused : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        EXPECT_EQ(Utf8::toUtf16(refused, units), 0);
        EXPECT_EQ(Utf8::encode(refused), "");
    }
}

}  // namespace
}  // namespace quintavo::platform
