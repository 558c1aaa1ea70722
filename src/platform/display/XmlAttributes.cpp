/*
 * Reads XML attributes as floats through std::from_chars, which ignores the locale, and reports
 * bad text by an exception.
 */
#include "platform/display/XmlAttributes.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace quintavo::platform {

float XmlAttributes::number(const pugi::xml_node& node, const char* name, const std::string& context) {
    const std::string_view text = node.attribute(name).value();
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check rejects "12px", and isfinite rejects "inf" and "nan", which from_chars
    // accepts. pugixml gives empty text for a missing attribute, so that throws too.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw std::runtime_error(context + ": attribute " + name + " is not a number");
    }
    return value;
}

float XmlAttributes::numberOr(const pugi::xml_node& node, const char* name, float fallback,
                              const std::string& context) {
    return node.attribute(name) ? number(node, name, context) : fallback;
}

}  // namespace quintavo::platform
