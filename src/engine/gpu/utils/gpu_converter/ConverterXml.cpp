/*
 * Converts between C++ values and XML attribute text, so that writing and reading agree on one
 * form for each kind of value. Setters find or create the attribute and then store its text.
 * Numeric getters run through a chain: whitespace is trimmed, the full text is parsed, whole
 * numbers are range-checked, and readChecked turns failure into 0 with an ERROR on the caller's
 * logger. Parsing and the root check report failure by returning false, leaving the decision to
 * the caller.
 */
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"
#include "errors/KelvornError.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

namespace {

// Needed because from_chars doesn't skip leading whitespace, and trailing whitespace would fail
// the test that the number fills the text.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A finite decimal number filling the whole text (surrounding whitespace allowed).
std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each test catches something else: "1e400" is out of range, "12px" stops at the 'p' before
    // the end, and "inf" or "nan" parse without error but aren't finite.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseWhole(std::string_view text, double min, double max) {
    const auto value = parseNumber(text);
    // Judged by value, not spelling: "3.0" and "1e3" count as whole, "3.5" doesn't. A double holds
    // each 32-bit integer exactly, so nothing is lost on the way.
    if (!value || std::trunc(*value) != *value || *value < min || *value > max) return std::nullopt;
    return value;
}

// Setting an attribute again replaces its value and keeps its place.
pugi::xml_attribute attributeFor(pugi::xml_node node, const char* name) {
    auto attribute = node.attribute(name);
    return attribute ? attribute : node.append_attribute(name);
}

void logBadValue(ILogger& logger, const pugi::xml_node& node, const char* name, const char* expected) {
    logger.error(std::string("Attribute '") + name + "' of <" + node.name() + "> is not " + expected + ": '" +
                 node.attribute(name).value() + "'");
}

std::optional<double> parseInt32(std::string_view text) { return parseWhole(text, -2147483648.0, 2147483647.0); }

// Reads a present attribute with parse; absent gives 0 silently, a bad value 0 and an ERROR.
template <typename Parse>
double readChecked(const pugi::xml_node& node, const char* name, ILogger& logger, const char* expected, Parse parse) {
    const auto attribute = node.attribute(name);
    // Only a missing attribute is silent; one that is present but empty fails to parse and is
    // logged.
    if (!attribute) return 0;
    const auto value = parse(std::string_view(attribute.value()));
    if (!value) {
        logBadValue(logger, node, name, expected);
        return 0;
    }
    return *value;
}

}  // namespace

ConverterXml::ConverterXml() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::string ConverterXml::toText(const pugi::xml_node& node) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the text is the bare element without an
    // XML declaration.
    node.print(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

bool ConverterXml::parse(const std::string& text, pugi::xml_document& into, ILogger& logger, const std::string& what) {
    // load_buffer works on its own copy, so the nodes don't depend on the text afterwards. Former
    // content of the document is discarded, even when parsing fails.
    const auto result = into.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return true;
    logger.error("Unable to read " + what + ": " + result.description() + " at offset " +
                 std::to_string(result.offset));
    return false;
}

bool ConverterXml::isRootNamed(const pugi::xml_node& node, const char* name, ILogger& logger,
                              const std::string& what) {
    // A null node, as from a document without any element, fails the type test and is reported
    // with an empty name.
    if (node.type() == pugi::node_element && std::string_view(node.name()) == name) return true;
    logger.error("The root of " + what + " is <" + node.name() + ">, not <" + name + ">");
    return false;
}

void ConverterXml::setText(pugi::xml_node node, const char* name, const std::string& text) {
    // Cleaning also removes NUL characters, so c_str() can't cut the text short.
    attributeFor(node, name).set_value(ConverterText::cleanForDocument(text).c_str());
}

void ConverterXml::setNumber(pugi::xml_node node, const char* name, double value) {
    attributeFor(node, name).set_value(numberToText(value).c_str());
}

void ConverterXml::setRounded(pugi::xml_node node, const char* name, double value, int decimals) {
    setNumber(node, name, MathHelpers::roundToDecimals(value, decimals));
}

void ConverterXml::setInteger(pugi::xml_node node, const char* name, int64_t value) {
    attributeFor(node, name).set_value(std::to_string(value).c_str());
}

void ConverterXml::setBoolean(pugi::xml_node node, const char* name, bool value) {
    attributeFor(node, name).set_value(value ? "true" : "false");
}

bool ConverterXml::has(const pugi::xml_node& node, const char* name) { return static_cast<bool>(node.attribute(name)); }

std::string ConverterXml::readText(const pugi::xml_node& node, const char* name) {
    // For an absent attribute value() gives an empty string, not null. Callers that must tell
    // absent from empty use has.
    return node.attribute(name).value();
}

double ConverterXml::readNumber(const pugi::xml_node& node, const char* name, ILogger& logger) {
    return readChecked(node, name, logger, "a number", parseNumber);
}

int32_t ConverterXml::readInteger(const pugi::xml_node& node, const char* name, ILogger& logger) {
    // The parser has already limited the value to the int32_t range, so the cast can't overflow.
    return static_cast<int32_t>(readChecked(node, name, logger, "an integer", parseInt32));
}

std::optional<int32_t> ConverterXml::readRequiredInteger(const pugi::xml_node& node, const char* name,
                                                         ILogger& logger) {
    const auto attribute = node.attribute(name);
    // Here absence is an error, unlike in readInteger, so the caller can tell a missing value from
    // a real 0.
    if (!attribute) {
        logger.error(std::string("Attribute '") + name + "' of <" + node.name() + "> is missing");
        return std::nullopt;
    }
    const auto value = parseInt32(attribute.value());
    if (!value) {
        logBadValue(logger, node, name, "an integer");
        return std::nullopt;
    }
    return static_cast<int32_t>(*value);
}

uint32_t ConverterXml::readUnsigned(const pugi::xml_node& node, const char* name, ILogger& logger) {
    return static_cast<uint32_t>(readChecked(node, name, logger, "an unsigned integer", [](std::string_view text) {
        // "-1" is refused and reads as 0 instead of wrapping to 4294967295, the largest value
        // accepted.
        return parseWhole(text, 0, 4294967295.0);
    }));
}

bool ConverterXml::readBoolean(const pugi::xml_node& node, const char* name, ILogger& logger) {
    const auto attribute = node.attribute(name);
    if (!attribute) return false;
    const std::string_view value = attribute.value();
    // The comparison is exact and untrimmed: "True", "1" or " true" read as false with an ERROR.
    if (value == "true") return true;
    if (value != "false") logBadValue(logger, node, name, "true or false");
    return false;
}

}  // namespace quintavo
