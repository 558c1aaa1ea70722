/*
 * Converts between UTF-8 bytes, code points and UTF-16 units without keeping any state. The three
 * conversions share one test of what counts as a character, and each reports bad input through its
 * result: nothing, 0 or an empty string.
 */
#include "platform/text/Utf8.hpp"

#include <cstdint>

namespace quintavo::platform {

namespace {

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

// The lead byte gives the length and the first bits, and each following byte adds six more. E2 82
// AC gives 0x2, then 0x82, then 0x20AC, with length 3.
std::optional<Utf8::Decoded> Utf8::decodeFirst(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    size_t length;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Tested before the loop, so that byte(i) stays inside the text.
    if (text.size() < length) return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // minimum is the smallest value that needs this length: C0 80 decodes to 0, which is below
    // 0x80, and is turned away.
    if (value < minimum || !isScalarValue(value)) return std::nullopt;
    return Decoded{value, length};
}

int Utf8::toUtf16(char32_t codePoint, char16_t (&units)[2]) {
    if (!isScalarValue(codePoint)) return 0;
    if (codePoint < 0x10000) {
        units[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    // Leaves 20 bits, split ten and ten: 0x1F600 gives v = 0xF600, hence D83D and DE00.
    const char32_t v = codePoint - 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (v >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    return 2;
}

// The value's size picks the number of bytes: 0xE9 needs two, C3 A9.
std::string Utf8::encode(char32_t c) {
    std::string text;
    if (!isScalarValue(c)) return text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace quintavo::platform
