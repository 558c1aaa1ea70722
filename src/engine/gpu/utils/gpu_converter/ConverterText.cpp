/*
 * Filters UTF-8 text for XML documents and converts it to UTF-16. Both functions share one
 * character walk that passes over malformed bytes, so neither fails on bad input.
 */
#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"

#include "errors/KelvornError.hpp"
#include "platform/text/Utf8.hpp"

namespace quintavo {

namespace {

// Calls visit(codePoint, bytes) for each well-formed character, skipping malformed bytes one by one.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto decoded = platform::Utf8::decodeFirst(text);
        if (!decoded) {
            // Dropping a single byte lets decoding resume at the next one: the bytes 'A', 0xFF,
            // 'B' still yield 'A' and 'B'.
            text.remove_prefix(1);
            continue;
        }
        visit(decoded->codePoint, text.substr(0, decoded->length));
        text.remove_prefix(decoded->length);
    }
}

bool belongsInDocument(char32_t c) {
    // Tested first, as the range check below would reject these three.
    if (c == U'\t' || c == U'\n' || c == U'\r') return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

ConverterText::ConverterText() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::string ConverterText::cleanForDocument(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, std::string_view bytes) {
        if (belongsInDocument(c)) out.append(bytes);
    });
    return out;
}

std::u16string ConverterText::toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, std::string_view) {
        // Two units suffice for any character: U+1F600 becomes 0xD83D 0xDE00.
        char16_t units[2];
        out.append(units, static_cast<size_t>(platform::Utf8::toUtf16(c, units)));
    });
    return out;
}

}  // namespace quintavo
