#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "loggers/ILogger.hpp"

namespace quintavo {

// The XML forms shared by the converter's documents. Written numbers are plain decimal text
// (numberToText), rounded where a document says so (MathHelpers::roundToDecimals); written texts
// are cleaned of what cannot stand in XML (ConverterText::cleanForDocument).
//
// Reading follows the documents' convention: an absent attribute reads as 0, the empty text or
// false without a word. A present value of the wrong form (not a number, not an integer, not a
// boolean word) reads the same way and is logged at ERROR, naming the element and the attribute.
class ConverterXml final {
public:
    ConverterXml();  // refuses: static functions only

    // The element's serialised text: UTF-8, no XML declaration, no byte-order mark, no
    // whitespace between elements.
    static std::string toText(const pugi::xml_node& node);

    // Parses a whole document; on failure logs at ERROR what, the parser's reason and the byte
    // offset, and returns false.
    static bool parse(const std::string& text, pugi::xml_document& into, ILogger& logger, const std::string& what);

    // True when the node is an element named name; otherwise logs at ERROR that the root of what
    // is something else.
    static bool isRootNamed(const pugi::xml_node& node, const char* name, ILogger& logger, const std::string& what);

    // Setters append the attribute, or replace the value of one the element already has.
    static void setText(pugi::xml_node node, const char* name, const std::string& text);
    static void setNumber(pugi::xml_node node, const char* name, double value);
    static void setRounded(pugi::xml_node node, const char* name, double value, int decimals);
    static void setInteger(pugi::xml_node node, const char* name, int64_t value);
    static void setBoolean(pugi::xml_node node, const char* name, bool value);

    static bool has(const pugi::xml_node& node, const char* name);
    static std::string readText(const pugi::xml_node& node, const char* name);
    static double readNumber(const pugi::xml_node& node, const char* name, ILogger& logger);
    static int32_t readInteger(const pugi::xml_node& node, const char* name, ILogger& logger);
    // Nothing, with an ERROR, when the attribute is absent or not an integer.
    static std::optional<int32_t> readRequiredInteger(const pugi::xml_node& node, const char* name, ILogger& logger);
    static uint32_t readUnsigned(const pugi::xml_node& node, const char* name, ILogger& logger);
    // True for "true" only.
    static bool readBoolean(const pugi::xml_node& node, const char* name, ILogger& logger);
};

}  // namespace quintavo
