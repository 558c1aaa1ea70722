#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"

#include <cstdint>
#include <optional>

#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

struct Decoded {
    char32_t codePoint;
    size_t length;  // bytes taken from the text
};

// The code point at the start of the text, or nothing when its first byte does not begin a
// well-formed UTF-8 sequence (overlong forms, surrogates and values beyond U+10FFFF included).
std::optional<Decoded> decodeAt(std::string_view text) {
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
    if (text.size() < length) return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return Decoded{value, length};
}

// Calls visit(codePoint, bytes) for each well-formed character, skipping malformed bytes one by one.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto decoded = decodeAt(text);
        if (!decoded) {
            text.remove_prefix(1);
            continue;
        }
        visit(decoded->codePoint, text.substr(0, decoded->length));
        text.remove_prefix(decoded->length);
    }
}

bool belongsInDocument(char32_t c) {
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
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            const char32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    });
    return out;
}

}  // namespace quintavo
