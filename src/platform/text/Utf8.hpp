#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintavo::platform {

// UTF-8 texts read one character at a time, and the UTF-16 code units that glyph ids and text
// layout count in. Every reader of UTF-8 goes through decodeFirst, so that one text reads alike
// wherever it is laid out, drawn into a glyph or written into a document.
class Utf8 final {
public:
    Utf8() = delete;

    struct Decoded {
        char32_t codePoint;
        size_t length;  // bytes taken from the text
    };

    // The character at the start of the text, or nothing when its first byte does not begin a
    // well-formed sequence: overlong forms, surrogates, values beyond U+10FFFF and cut sequences
    // are all malformed.
    static std::optional<Decoded> decodeFirst(std::string_view text);

    // The UTF-16 code units of a code point: one for the BMP, a surrogate pair beyond it. Returns
    // how many it wrote; 0 for a surrogate or a value beyond U+10FFFF.
    static int toUtf16(char32_t codePoint, char16_t (&units)[2]);

    // The UTF-8 bytes of a code point; empty for a surrogate or a value beyond U+10FFFF.
    static std::string encode(char32_t codePoint);
};

}  // namespace quintavo::platform
