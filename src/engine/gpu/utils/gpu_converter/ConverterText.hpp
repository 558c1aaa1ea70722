#pragma once

#include <string>
#include <string_view>

namespace quintavo {

// Texts of the art on their way into the converter's documents and fonts. Texts are UTF-8.
class ConverterText final {
public:
    ConverterText();  // refuses: static functions only

    // The text as it may stand in an XML document: control characters are dropped except tab,
    // line feed and carriage return (line breaks belong to texts), and so are DEL, the C1
    // controls, the two non-characters U+FFFE and U+FFFF and every byte that is not part of a
    // well-formed UTF-8 sequence. Everything else stays as it is.
    static std::string cleanForDocument(std::string_view text);

    // The UTF-16 code units of the text, one per character of the BMP and a surrogate pair for
    // any other; bytes that are not well-formed UTF-8 are skipped.
    static std::u16string toUtf16(std::string_view text);
};

}  // namespace quintavo
